# Shared by ./test, ./run and ./bench; to be sourced.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# ./run narrows this to what the program itself needs.
package_list() { cat "$root/scripts/packages.txt"; }

# The names in a part of the package list: "installed" ones, or those to unpack after the line "# Unpacked".
packages() {
    if [ "$1" = installed ]; then package_list | sed '/^# Unpacked/,$d'; else package_list | sed -n '/^# Unpacked/,$p'; fi |
        grep -vE '^(#|$)' || true
}

install_missing_packages() {
    local package missing=() sudo=()
    while read -r package; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done < <(packages installed)
    [ ${#missing[@]} -gt 0 ] || { unpack_missing_packages; return 0; }

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

    # Debian starts the FTP server that it installs. The tests run their own, and nobody asked for an open port.
    if [[ " ${missing[*]} " == *" vsftpd "* && -d /run/systemd/system ]]; then
        "${sudo[@]}" systemctl disable --now vsftpd
    fi
    unpack_missing_packages
}

# Unpacks the packages after "# Unpacked" into build/peers, where the tests start them from.
unpack_missing_packages() {
    local names folder="$root/build/peers" download package sudo=()
    names=$(packages unpacked | tr '\n' ' ')
    [ -n "$names" ] || return 0
    [ "$(cat "$folder/.packages" 2>/dev/null)" != "$names" ] || return 0

    echo "Unpacking $names"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    download=$(mktemp -d)
    # apt fetches as its own user, which must be able to write there.
    chmod 777 "$download"
    # shellcheck disable=SC2086
    (cd "$download" &&
        { apt-get download -qq $names 2>/dev/null || { "${sudo[@]}" apt-get update -qq && apt-get download -qq $names; }; })
    rm -rf "$folder"
    # A fresh checkout has no build folder yet.
    mkdir -p "$folder"
    for package in "$download"/*.deb; do dpkg-deb -x "$package" "$folder"; done
    rm -rf "$download"
    echo "$names" >"$folder/.packages"
}

# Builds the given targets, or everything, in build/.
build() {
    install_missing_packages
    [ -f "$root/build/build.ninja" ] || cmake -S "$root" --preset release
    cmake --build "$root/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
}
