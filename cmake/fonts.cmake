# Fonts come from the system's packages. Each file that src/art/look/fonts.h names is copied beside the programs.

set(font_table ${PROJECT_SOURCE_DIR}/src/art/look/fonts.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${font_table})
file(READ ${font_table} font_table_text)
string(REGEX MATCHALL "[^\"]+\\.[ot]t[fc]" font_names "${font_table_text}")
file(GLOB_RECURSE installed_fonts /usr/share/fonts/*.ttf /usr/share/fonts/*.otf /usr/share/fonts/*.ttc)

foreach(name IN LISTS font_names)
    set(found ${installed_fonts})
    list(FILTER found INCLUDE REGEX "/${name}$")
    if(NOT found)
        message(FATAL_ERROR "The font ${name} is not installed; scripts/install-packages brings it.")
    endif()
    list(GET found -1 file)
    configure_file(${file} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts/${name} COPYONLY)
endforeach()

# write_icon_names(<header>): an `icon` value for each symbol of the icon font, from the font's own list.
function(write_icon_names header)
    file(STRINGS /usr/share/fonts-materialdesignicons-webfont/scss/_variables.scss rows REGEX "^ *\"[a-z].*\": F")
    string(REGEX REPLACE " *\"([^\"]+)\": ([0-9A-F]+),?;?" "    \\1 = 0x\\2,\n" values "${rows}")
    string(REPLACE "-" "_" values "${values}")
    string(REGEX REPLACE " (delete|export|switch|linux) =" " \\1_ =" values "${values}")
    file(CONFIGURE OUTPUT ${header} CONTENT
        "// Written by cmake/fonts.cmake.\n#pragma once\n\nnamespace brackwind {\n\nenum class icon : char32_t {\n${values}};\n\n}\n")
endfunction()
