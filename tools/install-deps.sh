#!/usr/bin/env bash
# Installs the Debian packages Lullwick builds and tests with, only those that are missing.
# Runs apt-get as root, or through sudo for another user. With --sanitizers it adds clang and
# its runtime for the sanitizer and fuzzing preset (tools/test.sh asks for it); with --art the
# tools that make the pictures and sounds (tools/make-art.sh: npm and rsvg-convert;
# tools/make-sounds.sh: espeak-ng and sox with its OGG format). Both flags may be given.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsqlite3-dev libfmt-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev libcurl4-openssl-dev libspng-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth python3 ccache
)
for flag in "$@"; do
  case $flag in
    --sanitizers) packages+=(clang-19 libclang-rt-19-dev llvm-19) ;;  # llvm-19: the symbolizer
    --art)
      packages+=(librsvg2-bin espeak-ng sox libsox-fmt-all)
      # npm often comes with a Node.js of its own rather than Debian's package.
      command -v npm >/dev/null || packages+=(npm) ;;
    *) echo "usage: tools/install-deps.sh [--sanitizers] [--art]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
