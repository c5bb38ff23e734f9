#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static Qt for 64-bit Windows from Debian's own qt6-base source, the
# same version as the Linux build's, once per machine: the result goes into a
# cache outside the checkout, named after the source version, the configure
# options, the toolchain and the compiler, and every later run and every clone
# reuses it. Prints the Qt prefix as its last line.
# Needs the packages that scripts/release/windows.sh installs.
set -euo pipefail
cd "$(dirname "$0")/../.."

cache_root=${DORNAVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/dornavel}
toolchain=cmake/mingw-w64-x86_64.cmake
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)

# Only what the program and its tests use: Core, Gui, Widgets, PrintSupport,
# Test and the windows and offscreen platform plugins, with bundled
# third-party libraries so that the program depends on nothing but Windows.
# Optimised for size: by default Qt compiles its Core and Gui with -O3 and
# the rest with -O2; -Os throughout makes the program about 30 % smaller and
# compiles a little faster. (-O1 compiles Qt an eighth faster again, but
# makes the program a quarter larger than -Os.)
qt_options=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
)
# tabletevent: Debian's source leaves out the Wintab headers. direct2d stays
# on: Qt 6.4 builds its DirectWrite font database only with it; direct2d1_1
# is only the Direct2D platform plugin, which the program does not load.
# freetype stays: the offscreen platform of the tests draws text with it.
# harfbuzz, the shaper for scripts whose letters join or reorder, took a
# sixth of the build's time: the program's texts are German, which Qt lays
# out with the font's own glyphs and kerning.
for feature in pkg_config network sql concurrent xml dbus opengl \
        vulkan tabletevent androiddeployqt system_zlib system_pcre2 system_png \
        system_jpeg system_freetype system_harfbuzz harfbuzz zstd dynamicgl; do
    qt_options+=("-DFEATURE_$feature=OFF")
done
# Nor what neither the program nor its tests use, which costs build time:
# the font, colour and input dialogs and the widgets that only they need
# (the file dialog stays, for "Öffnen" and "Speichern", and the splitter
# it needs), status bars, style sheets, views and widgets for other kinds
# of programs, the undo framework, the text formats other
# than plain text and HTML, image formats other than PNG, BMP (the
# clipboard's images) and the netpbm and XPM images of the window's icon and
# the style, the MIME database, XML streams, calendars other than the
# Gregorian, the item widgets (the program's lists and tables are views on
# models of its own), proxy models, kinetic
# scrolling, the model tester, animations, the command line parser, and
# other platform plugins and styles than Fusion. A widget
# that the program comes to use is switched on here again. Main windows,
# tool bars and menu bars stay: Qt 6.4's Widgets module compiles a file
# that needs them whatever is switched off. Sliders stay: without them Qt
# has no scroll bars, and so no scroll areas, item views or text edits.
# Combo and spin boxes, tabs, date edits and calendars stay for the print
# dialog, which needs them on every platform, and the file system model for
# Print Support's precompiled header, which includes it unasked in Qt 6.4.
for feature in direct2d1_1 style_windowsvista style_windows style_stylesheet \
        statusbar \
        progressbar sizegrip rubberband inputdialog progressdialog errormessage \
        fontdialog colordialog fontcombobox \
        keysequenceedit wizard splashscreen mdiarea \
        dockwidget toolbox commandlinkbutton lcdnumber dial graphicsview textbrowser \
        syntaxhighlighter columnview datawidgetmapper undoview undogroup undostack \
        undocommand textodfwriter textmarkdownreader textmarkdownwriter movie \
        jpeg gif ico systemtrayicon sessionmanager mimetype xmlstream \
        jalalicalendar islamiccivilcalendar hijricalendar sharedmemory systemsemaphore \
        treewidget listwidget tablewidget scroller itemmodeltester \
        sortfilterproxymodel identityproxymodel transposeproxymodel concatenatetablesproxymodel \
        animation easingcurve commandlineparser; do
    qt_options+=("-DFEATURE_$feature=OFF")
done

# What no option leaves out: the framebuffer and device discovery libraries
# and the minimal platform plugin, which Qt 6.4 builds on every platform and
# nothing on Windows uses. And the windows platform plugin's precompiled
# header takes in windows.h, which every one of its files includes: each
# file parsed its 690 headers anew, a quarter of the file's time. Each change
# is checked, so that a source whose lines differ stops the build.
qt_source_changes() {
    sed -i '/^add_subdirectory(\(devicediscovery\|fbconvenience\))$/d' src/platformsupport/CMakeLists.txt &&
    ! grep -q 'devicediscovery\|fbconvenience' src/platformsupport/CMakeLists.txt &&
    sed -i '/^    add_subdirectory(minimal)$/d' src/plugins/platforms/CMakeLists.txt &&
    ! grep -q 'add_subdirectory(minimal)' src/plugins/platforms/CMakeLists.txt &&
    grep -q '^qt_internal_add_plugin(QWindowsIntegrationPlugin$' src/plugins/platforms/windows/CMakeLists.txt &&
    echo 'set_property(TARGET QWindowsIntegrationPlugin APPEND PROPERTY PRECOMPILE_HEADERS "$<$<COMPILE_LANGUAGE:CXX>:<QtCore/qt_windows.h>>")' \
        >> src/plugins/platforms/windows/CMakeLists.txt &&
    qt_unity_build
}

# Each module is compiled eight files at a time, in one compiler run each
# (CMake's unity build): the module's precompiled header is loaded, and the
# inline code that its files share compiled, once for eight files instead of
# once for each. Compiled alone, as before: the files that Qt compiles
# without its precompiled header, because they define macros for the headers
# they include (removed_api.cpp's older functions among them); qlogging.cpp
# and qglobal.cpp, which undefine qFatal and qWarning for whatever follows
# them; and the files that Qt 6.4 has not made ready to share a compiler run
# (a helper defined in two files, a macro of one file that another file's
# code uses), each of which stops the build when it is left in.
qt_unity_build() {
    local module target file
    for module in corelib:Core gui:Gui widgets:Widgets printsupport:PrintSupport testlib:Test \
            plugins/platforms/windows:QWindowsIntegrationPlugin plugins/platforms/offscreen:QOffscreenIntegrationPlugin; do
        target=${module#*:}
        grep -qE "^qt_internal_add_(module|plugin)\($target\$" "src/${module%%:*}/CMakeLists.txt" || return 1
        cat >> "src/${module%%:*}/CMakeLists.txt" <<EOF
set_target_properties($target PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
get_target_property(unity_sources $target SOURCES)
foreach(source IN LISTS unity_sources)
    get_source_file_property(no_pch "\${source}" SKIP_PRECOMPILE_HEADERS)
    if(no_pch)
        set_source_files_properties("\${source}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
endforeach()
EOF
    done
    for file in corelib:global/qlogging.cpp corelib:global/qglobal.cpp \
            corelib:io/qurlquery.cpp corelib:io/qurlrecode.cpp corelib:kernel/qmetaobjectbuilder.cpp \
            corelib:serialization/qcborstreamwriter.cpp corelib:text/qstring.cpp corelib:text/qunicodetools.cpp \
            gui:image/qpixmapcache.cpp gui:kernel/qplatformintegrationfactory.cpp gui:kernel/qwindowsysteminterface.cpp \
            gui:util/qpkmhandler.cpp gui:text/windows/qwindowsfontengine.cpp testlib:qteamcitylogger.cpp \
            widgets:dialogs/qfiledialog.cpp widgets:dialogs/qsidebar.cpp widgets:accessible/qaccessiblewidgets.cpp; do
        [ -f "src/${file%%:*}/${file#*:}" ] || return 1
        echo "set_source_files_properties(${file#*:} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)" \
            >> "src/${file%%:*}/CMakeLists.txt"
    done
}

compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
key=$( { echo "$qt_version"; printf '%s\n' "${qt_options[@]}"; declare -f qt_source_changes qt_unity_build; cat "$toolchain"; echo "$compiler"; } \
       | sha256sum | cut -c1-12)
prefix=$cache_root/qt-${qt_version%%+*}-mingw64-static-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache_root/work-$key
rm -rf "$work" "$prefix"
source scripts/setup/packages.sh
private_source_index "$work"

echo "windows-qt: fetching Debian's source of qt6-base $qt_version"
(cd "$work" && apt-get "${apt_private[@]}" -qq source --download-only "qt6-base=$qt_version")
(cd "$work" && dpkg-source -x ./qt6-base_*.dsc qtbase >/dev/null 2>&1)
(cd "$work/qtbase" && qt_source_changes) \
    || { echo "windows-qt: Qt's build files are not as expected; see qt_source_changes" >&2; exit 1; }

echo "windows-qt: building the static Qt into $prefix (ten to fifteen minutes on two cores, by the machine)"
mkdir -p "$prefix"
cp "$toolchain" "$prefix/toolchain.cmake"
cmake -G Ninja -S "$work/qtbase" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$work=." \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work=." \
    "${qt_options[@]}" > "$work/configure.log" 2>&1 \
    || { tail -n 30 "$work/configure.log"; exit 1; }
# A feature switched off takes every feature with it that needs it: what
# the program, its tests and the coming windows use must still be there.
for feature in listview tableview textedit lineedit pushbutton checkbox label messagebox menu contextmenu \
        tooltip scrollbar accessibility pdf printer printdialog filedialog draganddrop clipboard imageformat_png \
        imageformat_bmp imageformat_ppm freetype; do
    grep -qs "^#define QT_FEATURE_$feature 1" "$work"/build/src/*/qt*-config*.h \
        || { echo "windows-qt: the feature $feature is off, but the program needs it" >&2; exit 1; }
done
nice cmake --build "$work/build" --parallel "$(nproc)" > "$work/build.log" 2>&1 \
    || { tail -n 30 "$work/build.log"; exit 1; }
cmake --install "$work/build" > "$work/install.log"
# Where the build's time went, for whoever makes it faster.
cp "$work/build/.ninja_log" "$prefix/ninja_log"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
