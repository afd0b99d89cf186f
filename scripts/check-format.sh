#!/usr/bin/env bash
# Fails when a C++ source of the project is not formatted with the project's .clang-format.
# Sources not added to git yet are checked too, so a new file is caught before its commit.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0
clang-format --dry-run --Werror "${files[@]}"
