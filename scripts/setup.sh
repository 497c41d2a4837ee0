#!/usr/bin/env bash
# Installs the Debian packages that are missing: `setup.sh` those to build and play, `setup.sh --check` also those
# that ./check needs.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config ccache
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libjsoncpp-dev libpugixml-dev zlib1g-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libcairo2-dev libfontconfig-dev libjpeg-dev libpng-dev fontconfig fonts-wqy-microhei fonts-comic-neue
    abcmidi libfluidsynth-dev timgm6mb-soundfont libsndfile1-dev
)
if [[ ${1:-} == --check ]]; then
    packages+=(clang-format xvfb xauth xdotool)
fi

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    if [[ ! -e build/build.ninja ]]; then
        echo "This is not Debian. Please install what your system has for these packages:" >&2
        echo "    ${packages[*]}" >&2
    fi
    exit 0
fi

installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Please run this as root, then try again:" >&2
        echo "    apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
