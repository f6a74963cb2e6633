#!/usr/bin/env bash
# Installs what is missing, checks the sources, runs every test in both builds and the fuzz targets' seeds.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh
tools/format.sh --check
tools/check-layers.sh

for preset in release sanitize; do
    cmake --preset "$preset" --log-level=WARNING -DCARROWIND_WARNINGS_AS_ERRORS=ON
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)"
    # An impatient player on the real game, a few seeds long: any error or broken invariant fails the run.
    "build/$preset/playtest" monkey --seeds 1-6 --frames 4000
done
tools/win-every-level.sh build/release/playtest

# The fuzz targets still build, and each still takes every one of its seeds.
cmake --preset fuzz --log-level=WARNING -DCARROWIND_WARNINGS_AS_ERRORS=ON
cmake --build --preset fuzz
for corpus in tests/fuzz/corpus/*/; do
    target="$(basename "$corpus")"
    "build/fuzz/${target}_fuzzer" -artifact_prefix=build/fuzz/ "$corpus"* 2>"build/fuzz/${target}.log" ||
        { cat "build/fuzz/${target}.log"; exit 1; }
done
