# Makes the JUCE 8 modules available: an installed JUCE 8 when there is one (Debian 13, macOS),
# otherwise the copy that scripts/fetch-juce.sh unpacks under build/juce-8.

set(ORBELA_JUCE_MODULES
    juce_core juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
    juce_audio_basics juce_audio_devices juce_audio_formats juce_audio_processors juce_audio_utils
    juce_audio_plugin_client juce_dsp)

find_package(JUCE 8 CONFIG QUIET)
if(JUCE_FOUND)
    message(STATUS "Using the installed JUCE ${JUCE_VERSION}")
    set(ORBELA_SYSTEM_JUCE ON)
    return()
endif()

set(ORBELA_JUCE_PATHS "${CMAKE_SOURCE_DIR}/build/juce-8/paths.cmake" CACHE FILEPATH
    "Paths of the unpacked JUCE 8, written by scripts/fetch-juce.sh")
if(NOT EXISTS "${ORBELA_JUCE_PATHS}")
    message(FATAL_ERROR "JUCE 8 not found: run scripts/fetch-juce.sh (make does it for you)")
endif()
include("${ORBELA_JUCE_PATHS}")
message(STATUS "Using JUCE ${ORBELA_JUCE_VERSION} from ${ORBELA_JUCE_MODULES_DIR}")

# The unpacked JUCEConfig.cmake points at /usr and at helper programs built for a newer C library,
# so the module support is included directly and the LV2/VST3 helpers build from source.
add_executable(juce::juceaide IMPORTED)
set_target_properties(juce::juceaide PROPERTIES IMPORTED_LOCATION "${ORBELA_JUCEAIDE}")
set(JUCE_MODULES_DIR "${ORBELA_JUCE_MODULES_DIR}" CACHE INTERNAL "The path to JUCE modules")
include("${ORBELA_JUCE_CMAKE_DIR}/JUCEModuleSupport.cmake")
include("${ORBELA_JUCE_CMAKE_DIR}/JUCEUtils.cmake")
foreach(module IN LISTS ORBELA_JUCE_MODULES)
    juce_add_module("${ORBELA_JUCE_MODULES_DIR}/${module}" ALIAS_NAMESPACE juce)
endforeach()
