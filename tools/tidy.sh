#!/usr/bin/env bash
# Runs clang-tidy over src/, tests/ and tools/ with the release build's compile commands, then over the fuzz
# targets with the fuzz build's when there is one, and fails on any finding. Each run needs its build itself
# (for the precompiled header). Extra arguments go to run-clang-tidy, e.g. -fix; TIDY_JOBS sets how many files
# are checked at once (4).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -f build/release/compile_commands.json ]; then
    echo "tidy: build the release preset first" >&2
    exit 1
fi
status=0
run-clang-tidy-19 -p build/release -j "${TIDY_JOBS:-4}" -quiet "$@" "^$PWD/(src|tests|tools)/" || status=1
if [ -f build/fuzz/compile_commands.json ]; then
    run-clang-tidy-19 -p build/fuzz -j "${TIDY_JOBS:-4}" -quiet "$@" "^$PWD/tests/fuzz/" || status=1
else
    echo "tidy: no fuzz build, so the fuzz targets go unchecked" >&2
fi
exit "$status"
