# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Splits one PNG image into its colours (PPM) and its opacity (PGM):
#   cmake -DPNGTOPAM=... -DPNG=... -DPPM=... -DPGM=... -P icon_pixels.cmake
foreach(variable PNGTOPAM PNG PPM PGM)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "icon_pixels.cmake: ${variable} is not set")
    endif()
endforeach()
execute_process(COMMAND ${PNGTOPAM} ${PNG} OUTPUT_FILE ${PPM} RESULT_VARIABLE colours_failed)
execute_process(COMMAND ${PNGTOPAM} -alpha ${PNG} OUTPUT_FILE ${PGM} RESULT_VARIABLE opacity_failed)
if(colours_failed OR opacity_failed)
    file(REMOVE ${PPM} ${PGM})
    message(FATAL_ERROR "pngtopam could not split ${PNG}")
endif()
