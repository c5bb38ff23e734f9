# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes one part of a PNG image as a plain pixel file: its colours when
# OUTPUT ends in .ppm, its opacity when it ends in .pgm.
#   cmake -DPNGTOPAM=... -DPNG=... -DOUTPUT=... -P icon_pixels.cmake
foreach(variable PNGTOPAM PNG OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "icon_pixels.cmake: ${variable} is not set")
    endif()
endforeach()
set(options)
if(OUTPUT MATCHES "\\.pgm$")
    set(options -alpha)
endif()
execute_process(COMMAND ${PNGTOPAM} ${options} ${PNG} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE failed)
if(failed)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "pngtopam could not read ${PNG}")
endif()
