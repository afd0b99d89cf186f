#!/usr/bin/env bash
# Installs what the project needs, builds it and starts Lumo Viewer with the sample files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target lumo-viewer lumo-cli
shopt -s nullglob
samples=(samples/*.dat)
if [ -x build/lumo-viewer ]; then
  exec build/lumo-viewer "${samples[@]}"
fi
exec build/lumo-cli info "${samples[@]}"
