# What ./play, ./test and .ci/run share: installing packages and building. Source it from bash.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian 12's names.
packages=(
    g++ cmake ninja-build ccache mold pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
    libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libbullet-dev librecast-dev libglm-dev libfmt-dev libyaml-cpp-dev libcli11-dev libgtest-dev
    fontconfig fonts-lato fonts-wqy-microhei
)
ci_packages=(clang-format xvfb xauth xdotool)

say() {
    echo "korvane: $*" >&2
}

fail() {
    say "$*"
    exit 1
}

has() {
    command -v "$1" >/dev/null
}

# Prints those of the given packages that are not installed, one a line.
missing_packages() {
    local installed package
    installed=$(dpkg-query --show --showformat='${db:Status-Status}:${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep --quiet --line-regexp --fixed-strings "installed:$package" <<<"$installed" || echo "$package"
    done
}

install_packages() {
    if ! has apt-get || ! has dpkg-query; then
        # Nothing can be checked here, so the list is given until the build has once been set up.
        [[ -f $root/build/release/build.ninja ]] ||
            say "there is no apt here; the build needs your system's equivalents of these Debian packages: $*"
        return
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} > 0)) || return 0

    say "installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        has sudo || fail "there is no sudo here; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
    "${apt[@]}" update || say "the package lists could not all be updated; trying with those at hand"
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed; as root, run: apt-get install ${missing[*]}"
}

# As many compilers as there are cores, and as fit into memory at about 1 GB each.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ {print int($2 / 1000000) + 1}' /proc/meminfo)
    echo $((cores < gigabytes ? cores : gigabytes))
}

# build PRESET [TARGET]
build() {
    local folder=$root/build/$1
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$1" >&2 || fail "the build could not be set up; see above"
    cmake --build "$folder" --parallel "$(job_count)" --target "${2:-all}" >&2 || fail "the build failed; see above"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    (cd "$root" && ctest --preset "$1" --parallel "$(nproc)" --no-tests=error "${@:2}")
}
