#!/usr/bin/env bash
# Formats every C++ file in place; with --check, only reports the ones that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)

find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 40 "$(command -v clang-format-19 || echo clang-format)" "${mode[@]}"
