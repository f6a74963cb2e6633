#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/setup.sh"
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null && cmake --build --preset release --target carrowind) >&2
exec "$root/build/release/carrowind" "$@"
