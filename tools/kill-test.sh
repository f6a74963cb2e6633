#!/usr/bin/env bash
# Kills the real game with SIGKILL at random moments while a player plays it, and checks after each kill that
# what it had stored reads back whole and that it starts again with it. The same seed makes the same moves at
# the same moments.
# Usage: tools/kill-test.sh [KILLS [SEED [BUILD]]], by default 100 kills of seed 1 in build/release.
set -euo pipefail
cd "$(dirname "$0")/.."

kills=${1:-100}
seed=${2:-1}
build=${3:-build/release}
# In the sanitizer build, as the test suite runs it.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}

CARROWIND_KILLS=$kills CARROWIND_KILL_SEED=$seed \
    "$build/journeys_tests" --gtest_filter='KillTest.*' --gtest_brief=1
