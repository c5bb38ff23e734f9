# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's icon is drawn once, as an SVG. The desktop's menu and the
# software centre take the SVG itself; PNG images of it are rendered here at
# the sizes desktops ask for, so that the program needs no SVG support at run
# time. Windows gets them as one ICO file. The window's own icon travels as
# plain pixels (colours and opacity as PPM and PGM), which the toolkit reads
# without loading a decoder library at every start.

set(DORNAVEL_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/de.dornavel.Dornavel.svg)
set(DORNAVEL_ICON_SIZES 16 24 32 48 64 128 256)
# The window's own icon, for title bars and task bars: the larger images
# would cost memory and start-up time on every start for no window that
# shows them (docks and menus take the SVG, Explorer the ICO).
set(DORNAVEL_WINDOW_ICON_SIZES 16 24 32 48 64)

# Renders the PNG images into OUTPUT_DIR and sets PNG_FILES to their paths.
# Called from the folder whose target uses the images, so that the build
# knows which commands make them.
function(dornavel_render_icon_images output_dir png_files)
    find_program(RSVG_CONVERT rsvg-convert REQUIRED)
    set(images)
    foreach(size ${DORNAVEL_ICON_SIZES})
        set(image ${output_dir}/${size}.png)
        add_custom_command(OUTPUT ${image}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
            COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${image} ${DORNAVEL_ICON_SVG}
            DEPENDS ${DORNAVEL_ICON_SVG}
            VERBATIM)
        list(APPEND images ${image})
    endforeach()
    set(${png_files} ${images} PARENT_SCOPE)
endfunction()

# Packs the PNG images into one ICO file; the largest goes in as PNG, as
# Windows expects.
function(dornavel_pack_icon ico_file)
    find_program(ICOTOOL icotool REQUIRED)
    set(arguments)
    foreach(image ${ARGN})
        get_filename_component(size ${image} NAME_WE)
        if(size EQUAL 256)
            list(APPEND arguments --raw=${image})
        else()
            list(APPEND arguments ${image})
        endif()
    endforeach()
    add_custom_command(OUTPUT ${ico_file}
        COMMAND ${ICOTOOL} --create --output=${ico_file} ${arguments}
        DEPENDS ${ARGN}
        VERBATIM)
endfunction()

# Splits the window's PNG images (from dornavel_render_icon_images in
# OUTPUT_DIR) into PPM and PGM files beside them and sets PIXEL_FILES to
# their paths. One command makes one file: a command with two outputs would
# have the build touch the second, and a touched file's time is the clock's,
# which a reproducibility check deliberately sets wrong.
function(dornavel_window_icon_pixels output_dir pixel_files)
    find_program(PNGTOPAM pngtopam REQUIRED)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/icon_pixels.cmake)
    set(files)
    foreach(size ${DORNAVEL_WINDOW_ICON_SIZES})
        set(image ${output_dir}/${size}.png)
        foreach(file ${output_dir}/${size}.ppm ${output_dir}/${size}.pgm)
            add_custom_command(OUTPUT ${file}
                COMMAND ${CMAKE_COMMAND} -DPNGTOPAM=${PNGTOPAM} -DPNG=${image} -DOUTPUT=${file} -P ${script}
                DEPENDS ${image} ${script}
                VERBATIM)
            list(APPEND files ${file})
        endforeach()
    endforeach()
    set(${pixel_files} ${files} PARENT_SCOPE)
endfunction()
