#!/usr/bin/env bash
# Fails when a layer includes a header of a layer that it may not know.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A may_include=(
    [engine]='engine'
    [host]='engine|host'
    [core]='engine|core'
    [shell]='engine|core|shell'
    [puzzle]='engine|core|shell|puzzle'
    [presentation]='engine|core|shell|presentation'
    [meta]='engine|core|shell|presentation|meta'
    [competition]='engine|core|shell|presentation|meta|competition'
)

status=0
for layer in "${!may_include[@]}"; do
    [ -d "$layer" ] || continue
    if grep -rnE '^#include "' "$layer" | grep -vE "#include \"(${may_include[$layer]})/"; then
        echo "error: $layer may include only from: ${may_include[$layer]//|/, }" >&2
        status=1
    fi
done
exit $status
