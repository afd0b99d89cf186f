#!/usr/bin/env bash
# Installs what the project needs, builds it and runs every test.
# In CI (CI=true) or with --sanitize, the tests also run in a second build with
# AddressSanitizer and UndefinedBehaviorSanitizer. In CI or with --fuzz, a clang build runs every fuzz target
# for LUMO_FUZZ_SECONDS (60) seconds. In CI or with --package (as root), the Debian package is built,
# installed with apt, used and purged again (scripts/check-package.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
sanitize=0
fuzz=0
package=0
[ "${CI:-}" = "true" ] && sanitize=1 && fuzz=1 && package=1
[ "${1:-}" = "--sanitize" ] && sanitize=1
[ "${1:-}" = "--fuzz" ] && fuzz=1
[ "${1:-}" = "--package" ] && package=1
jobs=$(nproc)

bash scripts/install-deps.sh
bash scripts/check-format.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

if [ "$package" = 1 ]; then
  if [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; then
    bash scripts/check-package.sh --on-this-machine build
  else
    echo "test.sh: the package check is SKIPPED: it installs the package and needs root or password-less sudo" >&2
  fi
fi

if [ "$sanitize" = 1 ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMO_SANITIZE=ON \
    -DLUMO_BUILD_BENCH=OFF -DLUMO_BUILD_GALLERY=OFF
  cmake --build build-asan -j "$jobs"
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
fi

if [ "$fuzz" = 1 ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMO_BUILD_FUZZ=ON \
    -DLUMO_BUILD_TESTS=OFF -DLUMO_BUILD_BENCH=OFF -DLUMO_BUILD_GALLERY=OFF
  cmake --build build-fuzz -j "$jobs" --target lumo_fuzzers
  bash scripts/fuzz.sh build-fuzz "${LUMO_FUZZ_SECONDS:-60}"
fi
