# The editor asks for "Avenir Next", which only macOS ships. Elsewhere it draws with Manrope, a free
# geometric sans from Debian's fonts-manrope package: four weights embedded in the binary, and the
# font's licence copied beside every bundle that embeds it.

set(ORBELA_MANROPE_DIR "/usr/share/fonts/truetype/manrope" CACHE PATH
    "Folder of the Manrope .ttf files (Debian package fonts-manrope)")
set(ORBELA_MANROPE_LICENCE "/usr/share/doc/fonts-manrope/copyright" CACHE FILEPATH
    "Copyright and SIL Open Font Licence text of Manrope")

set(ORBELA_MANROPE_FILES)
foreach(style ExtraLight Regular Medium SemiBold)
    set(file "${ORBELA_MANROPE_DIR}/Manrope-${style}.ttf")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "${file} not found: run scripts/install-deps.sh (package fonts-manrope)")
    endif()
    list(APPEND ORBELA_MANROPE_FILES "${file}")
endforeach()
if(NOT EXISTS "${ORBELA_MANROPE_LICENCE}")
    message(FATAL_ERROR "${ORBELA_MANROPE_LICENCE} not found: run scripts/install-deps.sh")
endif()

juce_add_binary_data(OrbelaEmbeddedFonts
    HEADER_NAME EmbeddedFonts.h
    NAMESPACE EmbeddedFonts
    SOURCES ${ORBELA_MANROPE_FILES})
# The editor layer includes the fonts' header; everything that links the plug-in's code links them
# after the layers.
target_link_libraries(orbela-editor PRIVATE OrbelaEmbeddedFonts)
target_link_libraries(ORBELA PUBLIC OrbelaEmbeddedFonts)

# The licence goes inside the VST3 bundle's resources, at the top of the LV2 bundle and next to the
# Standalone program.
foreach(format VST3 LV2 Standalone)
    if(TARGET ORBELA_${format})
        set(destination "$<TARGET_FILE_DIR:ORBELA_${format}>")
        if(format STREQUAL "VST3")
            set(destination "${destination}/../Resources")
        endif()
        add_custom_command(TARGET ORBELA_${format} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E make_directory "${destination}"
            COMMAND ${CMAKE_COMMAND} -E copy "${ORBELA_MANROPE_LICENCE}" "${destination}/Manrope-LICENCE.txt"
            VERBATIM)
    endif()
endforeach()
