#!/usr/bin/env bash
# Lets the monkey loose on many seeds at once, and sums up: the seeds with errors or broken invariants, and every
# screen that some seed reached. Usage: tools/monkey-soak.sh PLAYTEST FIRST-LAST FRAMES [JOBS]
# Each seed's log is kept in $MONKEY_LOGS (default: a new temporary folder) as <seed>.log.
set -euo pipefail

playtest=$1
first=${2%-*}
last=${2#*-}
frames=$3
jobs=${4:-$(nproc)}
logs=${MONKEY_LOGS:-$(mktemp -d)}
mkdir -p "$logs"

seq "$first" "$last" | xargs -P "$jobs" -I{} sh -c \
    '"$1" monkey --seeds "$2-$2" --frames "$3" > "$4/$2.json" 2> "$4/$2.log"; echo $? > "$4/$2.status"' \
    sh "$playtest" {} "$frames" "$logs"

python3 - "$logs" "$first" "$last" <<'EOF'
import json, pathlib, sys

logs, first, last = pathlib.Path(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
visited, failed = set(), []
for seed in range(first, last + 1):
    lines = (logs / f"{seed}.json").read_text().splitlines()
    status = (logs / f"{seed}.status").read_text().strip()
    run = json.loads(lines[-1]) if lines else {}
    visited.update(run.get("visited", []))
    if status != "0" or run.get("errors", 1) or run.get("violations", 1):
        failed.append(f"seed {seed}: status {status}, {run.get('errors')} errors, "
                      f"{run.get('violations')} violations (log: {logs / f'{seed}.log'})")
print(json.dumps({"seeds": last - first + 1, "failed": len(failed), "visited": sorted(visited)}))
for line in failed:
    print(line, file=sys.stderr)
sys.exit(1 if failed else 0)
EOF
