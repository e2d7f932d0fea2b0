# The plug-in: one shared-code library (target ORBELA) that holds our sources and the JUCE modules,
# linked by every plug-in format, the tests, the benchmarks and the tools, so JUCE compiles once.

find_package(PkgConfig REQUIRED)
pkg_check_modules(ORBELA_SYSTEM_LIBS REQUIRED IMPORTED_TARGET zlib libpng libjpeg flac)

set(ORBELA_LV2_URI "urn:varnu:orbela")
set(ORBELA_FORMATS)
if(ORBELA_PLUGIN_FORMATS)
    set(ORBELA_FORMATS VST3 LV2 Standalone)
    if(APPLE)
        list(APPEND ORBELA_FORMATS AU)
    endif()
endif()

juce_add_plugin(ORBELA
    PRODUCT_NAME "ORBELA"
    COMPANY_NAME "Varnu"
    BUNDLE_ID "com.varnu.orbela"
    PLUGIN_MANUFACTURER_CODE Varn
    PLUGIN_CODE Orbl
    AU_MAIN_TYPE kAudioUnitType_Effect
    AU_EXPORT_PREFIX ORBELAAU
    VST3_CATEGORIES Fx
    LV2URI "${ORBELA_LV2_URI}"
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT FALSE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    COPY_PLUGIN_AFTER_BUILD FALSE
    FORMATS ${ORBELA_FORMATS})

# JUCE options every JUCE build of ours shares (the plug-in's and the host's): no web browser or
# network, no splash screen, no modal loops, and the system's image and FLAC libraries.
set(ORBELA_JUCE_OPTIONS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_OGGVORBIS=0
    JUCE_USE_MP3AUDIOFORMAT=0
    JUCE_INCLUDE_FLAC_CODE=0
    JUCE_INCLUDE_PNGLIB_CODE=0
    JUCE_INCLUDE_JPEGLIB_CODE=0
    JUCE_MODAL_LOOPS_PERMITTED=0)

target_compile_definitions(ORBELA PUBLIC
    JucePlugin_LV2URI="${ORBELA_LV2_URI}"
    JUCE_VST3_CAN_REPLACE_VST2=0
    ${ORBELA_JUCE_OPTIONS})

target_link_libraries(ORBELA
    PRIVATE
        juce::juce_audio_utils
        juce::juce_audio_formats
        juce::juce_dsp
    PUBLIC
        PkgConfig::ORBELA_SYSTEM_LIBS
        juce::juce_recommended_config_flags
        juce::juce_recommended_warning_flags)

# Our code: one static library per layer. Each sees only its own folder and the layers it links,
# through an include root that holds just that folder, so an include that runs back up (the engine
# reaching into the processor, say) fails to build. The layers take JUCE's headers and the
# plug-in's definitions from the shared-code target without compiling JUCE a second time.
set(ORBELA_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)
function(orbela_add_layer folder)
    set(target orbela-${folder})
    set(root ${ORBELA_LAYER_ROOTS}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        # A layer of headers only.
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${root})
        target_link_libraries(${target} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    set(ORBELA_COMPILED_LAYERS ${target} ${ORBELA_COMPILED_LAYERS} PARENT_SCOPE)
    target_include_directories(${target} PUBLIC ${root})
    target_include_directories(${target} SYSTEM PRIVATE
        $<TARGET_PROPERTY:juce::juce_audio_utils,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:ORBELA,COMPILE_DEFINITIONS>)
    target_link_libraries(${target}
        PUBLIC ${ARGN}
        PRIVATE juce::juce_recommended_config_flags juce::juce_recommended_warning_flags)
endfunction()

orbela_add_layer(catalogue)
orbela_add_layer(engine orbela-catalogue)
orbela_add_layer(processor orbela-engine)
orbela_add_layer(stage orbela-processor)
orbela_add_layer(editor orbela-stage)

# The processor names its editor (createEditor), which lives in the layer above it; the group
# lets the linker come back for it.
list(JOIN ORBELA_COMPILED_LAYERS "," ORBELA_LAYER_GROUP)
target_link_libraries(ORBELA PUBLIC orbela-editor "$<LINK_GROUP:RESCAN,${ORBELA_LAYER_GROUP}>")

# Executables that link the shared code directly (tests, tools, benchmarks) take its include
# paths and definitions without compiling the JUCE modules a second time; they sit above every
# layer and see the whole tree.
function(orbela_link_shared_code target)
    target_link_libraries(${target} PRIVATE ORBELA)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} $<TARGET_PROPERTY:ORBELA,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:ORBELA,COMPILE_DEFINITIONS>)
endfunction()

include(cmake/OrbelaFonts.cmake)
