# SPDX-FileCopyrightText: 2026 Dornavel-Team <team@dornavel.de>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that install Debian packages.

# Runs a command as root: directly, or through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "'$*' needs root rights: run as root or install sudo." >&2
        exit 1
    fi
}

# Installs those of the named packages that are not installed yet.
install_missing() {
    local package status missing=()
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "installing ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# A private apt state in the given folder that reads the machine's own
# archives as deb-src, for fetching Debian's sources while the machine's apt
# configuration stays as it is. Sets apt_private, the options for apt-get.
private_source_index() {
    local work=$1 sources list
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d"
    apt_private=(
        -o "Dir::Etc::SourceList=$work/apt/sources.list"
        -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
        -o "Dir::State::Lists=$work/apt/lists"
        -o "Dir::Cache=$work/apt/cache"
        -o "APT::Sandbox::User=root"
    )
    : > "$work/apt/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb\( \|\t\)/deb-src\1/p' /etc/apt/sources.list >> "$work/apt/sources.list"
    fi
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -e "$sources" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$sources" > "$work/apt/sources.list.d/$(basename "$sources")"
    done
    for list in /etc/apt/sources.list.d/*.list; do
        [ -e "$list" ] || continue
        sed -n 's/^deb\( \|\t\)/deb-src\1/p' "$list" >> "$work/apt/sources.list"
    done
    apt-get "${apt_private[@]}" -qq update
}
