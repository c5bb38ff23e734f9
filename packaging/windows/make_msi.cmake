# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows Installer package with wixl and msibuild. Windows Installer wants a
# new product code and package code for every different package; both are
# derived from everything that goes into it, so that the same files give
# the same codes and any change gives new ones.
# wixl stamps the package with the time it runs and the files with their
# times of change; with SOURCE_DATE_EPOCH set, both are that time instead.
#   cmake -DWIXL=... -DWXS=... -DFILES=... -DICON=... -DVERSION=... -DOUTPUT=...
#         -P make_msi.cmake
file(GLOB_RECURSE contents LIST_DIRECTORIES false RELATIVE "${FILES}" "${FILES}/*")
list(SORT contents)
set(fingerprint "${VERSION}")
foreach(input ${WXS} ${ICON})
    file(SHA256 "${input}" hash)
    string(APPEND fingerprint " ${hash}")
endforeach()
foreach(content ${contents})
    file(SHA256 "${FILES}/${content}" hash)
    string(APPEND fingerprint " ${content} ${hash}")
endforeach()

# A fixed namespace of the program's own for its name-based UUIDs.
set(namespace 11C4F588-76FD-47CD-BF71-856FC9A40DB4)
string(UUID product_code NAMESPACE ${namespace} NAME "product ${fingerprint}" TYPE SHA1 UPPER)
string(UUID package_code NAMESPACE ${namespace} NAME "package ${fingerprint}" TYPE SHA1 UPPER)

get_filename_component(output_folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${output_folder}")
# wixl takes the files' paths relative to where it runs.
get_filename_component(work_folder "${FILES}" DIRECTORY)
file(RELATIVE_PATH files "${work_folder}" "${FILES}")
file(RELATIVE_PATH icon "${work_folder}" "${ICON}")
set(clock)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    find_program(FAKETIME faketime REQUIRED)
    string(TIMESTAMP stamp "%Y-%m-%d %H:%M:%S" UTC)
    # A clock of its own, whatever clock the build itself runs on, and one
    # that stands still: the package's time must not depend on how long
    # wixl takes to read the files.
    set(clock env -u LD_PRELOAD -u FAKETIME TZ=UTC ${FAKETIME} -f "${stamp}")
    foreach(content ${contents})
        execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} "${FILES}/${content}")
    endforeach()
    execute_process(COMMAND touch --date=@$ENV{SOURCE_DATE_EPOCH} "${ICON}")
endif()
execute_process(
    COMMAND ${clock} "${WIXL}" --arch x64
        --define "Version=${VERSION}"
        --define "ProductCode=${product_code}"
        --define "PackageCode=${package_code}"
        --define "Files=${files}"
        --define "Icon=${icon}"
        --output "${OUTPUT}" "${WXS}"
    WORKING_DIRECTORY "${work_folder}"
    RESULT_VARIABLE failed)
if(NOT failed)
    # wixl draws a random package code; the summary gets the derived one,
    # and the package's language.
    find_program(MSIBUILD msibuild REQUIRED)
    execute_process(
        COMMAND ${clock} "${MSIBUILD}" "${OUTPUT}"
            -s "Dornavel ${VERSION}" "Dornavel-Team" "x64;1031" "{${package_code}}"
        RESULT_VARIABLE failed)
endif()
if(failed)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "wixl and msibuild could not build ${OUTPUT}")
endif()
