#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a bounded time: first on its kept regression inputs
# (fuzz/regressions/<name>), then fuzzing from its seed corpus (fuzz/corpus/<name>). A crash, a sanitizer
# report, a failed check or a slow input fails the run; the input is kept in <build>/fuzz-findings.
# The seed corpus in the repository is only read; new inputs go to a temporary folder.
#
# Usage: scripts/fuzz.sh [BUILD_DIR [SECONDS [TARGET...]]]   (defaults: build-fuzz, 60, every target)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-fuzz}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
targets=("$@")
if [ ${#targets[@]} = 0 ]; then
  for exe in "$build"/fuzz/fuzz_*; do
    [ -f "$exe" ] && [ -x "$exe" ] && targets+=("$(basename "$exe")")
  done
fi
[ ${#targets[@]} -gt 0 ] || { echo "fuzz.sh: no fuzz targets in $build/fuzz" >&2; exit 1; }

findings=$build/fuzz-findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
# The targets' own stderr is closed (-close_fd_mask=2): decoders print a line for every damaged input, which
# buries the run's log. libFuzzer and the sanitizers keep reporting on a copy of stderr.

for name in "${targets[@]}"; do
  exe=$build/fuzz/$name
  short=${name#fuzz_}
  echo "== $name: ${seconds} s"
  regressions=$root/fuzz/regressions/$short
  if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    "$exe" -artifact_prefix="$findings/$name-" "$regressions"/*
  fi
  mkdir -p "$work/$short"
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -close_fd_mask=2 \
    -artifact_prefix="$findings/$name-" "$work/$short" "$root/fuzz/corpus/$short"
done
