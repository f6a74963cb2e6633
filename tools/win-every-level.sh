#!/usr/bin/env bash
# Plays each level of the game with the careful bot until it wins, trying a few seeds: a level that no seed
# wins is a level that cannot be won. Usage: tools/win-every-level.sh PLAYTEST
set -euo pipefail
cd "$(dirname "$0")/.."

playtest=$1
levels=$(grep -c 'levelPrefab:' content/assets/levels/list.yaml)
seeds=10

for level in $(seq 1 "$levels"); do
    won=""
    for seed in $(seq 1 "$seeds"); do
        # A stuck game or a logged error fails the run, won or not.
        game=$("$playtest" play --levels "$level" --seeds "$seed" --bot careful 2>/dev/null) || {
            echo "level $level, seed $seed: $game" >&2
            exit 1
        }
        if [[ $game == *'"result":"won"'* ]]; then
            won=$seed
            break
        fi
    done
    if [ -z "$won" ]; then
        echo "level $level: not won with any of seeds 1-$seeds" >&2
        exit 1
    fi
done
echo "every one of the $levels levels won"
