# Shared by ./test, ./run and ./bench; to be sourced.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# ./run narrows this to what the program itself needs.
package_list() { cat "$root/scripts/packages.txt"; }

install_missing_packages() {
    local package missing=() sudo=()
    while read -r package; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done < <(package_list | grep -vE '^(#|$)')
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

    # Debian starts the FTP server that it installs. The tests run their own, and nobody asked for an open port.
    if [[ " ${missing[*]} " == *" vsftpd "* && -d /run/systemd/system ]]; then
        "${sudo[@]}" systemctl disable --now vsftpd
    fi
}

# Builds the given targets, or everything, in build/.
build() {
    install_missing_packages
    [ -f "$root/build/build.ninja" ] || cmake -S "$root" --preset release
    cmake --build "$root/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
}
