find_program(FC_LIST fc-list REQUIRED)

# find_font(<variable> <fontconfig pattern>): the file of an installed font.
function(find_font variable pattern)
    execute_process(COMMAND ${FC_LIST} --format "%{file};" ${pattern} OUTPUT_VARIABLE files)
    if(NOT files)
        message(FATAL_ERROR "The font \"${pattern}\" is not installed: run scripts/setup.sh")
    endif()
    list(GET files 0 file)
    set(${variable} ${file} PARENT_SCOPE)
endfunction()

find_font(PLAIN_FONT "WenQuanYi Micro Hei")
find_font(COMIC_FONT "Comic Neue:style=Bold")
find_font(SLANTED_FONT "Comic Neue:style=Bold Italic")

find_file(PLAIN_FONT_LICENCE copyright PATH_SUFFIXES share/doc/fonts-wqy-microhei REQUIRED)
find_file(COMIC_FONT_LICENCE copyright PATH_SUFFIXES share/doc/fonts-comic-neue REQUIRED)
# The plain font's licence refers to this text.
find_file(APACHE_LICENCE Apache-2.0 PATH_SUFFIXES share/common-licenses REQUIRED)

foreach(file PLAIN_FONT COMIC_FONT SLANTED_FONT PLAIN_FONT_LICENCE COMIC_FONT_LICENCE APACHE_LICENCE)
    list(APPEND FONT_DEFINITIONS ${file}="${${file}}")
endforeach()
