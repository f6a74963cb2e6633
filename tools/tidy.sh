#!/usr/bin/env bash
# Runs clang-tidy over src/, tests/ and tools/ with the release build's compile commands, and fails on any
# finding. It needs the release build itself (for the precompiled header). Extra arguments go to
# run-clang-tidy, e.g. -fix; TIDY_JOBS sets how many files are checked at once (4).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -f build/release/compile_commands.json ]; then
    echo "tidy: build the release preset first" >&2
    exit 1
fi
exec run-clang-tidy-19 -p build/release -j "${TIDY_JOBS:-4}" -quiet "$@" "^$PWD/(src|tests|tools)/"
