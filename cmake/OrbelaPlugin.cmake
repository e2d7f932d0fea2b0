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

file(GLOB ORBELA_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/processor/*.cpp
    ${CMAKE_SOURCE_DIR}/engine/*.cpp
    ${CMAKE_SOURCE_DIR}/catalogue/*.cpp
    ${CMAKE_SOURCE_DIR}/editor/*.cpp
    ${CMAKE_SOURCE_DIR}/stage/*.cpp)
target_sources(ORBELA PRIVATE ${ORBELA_SOURCES})
target_include_directories(ORBELA PUBLIC ${CMAKE_SOURCE_DIR})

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

# Executables that link the shared code directly (tests, tools, benchmarks) take its include
# paths and definitions without compiling the JUCE modules a second time.
function(orbela_link_shared_code target)
    target_link_libraries(${target} PRIVATE ORBELA)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:ORBELA,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:ORBELA,COMPILE_DEFINITIONS>)
endfunction()

include(cmake/OrbelaFonts.cmake)
