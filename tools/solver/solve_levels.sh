#!/bin/bash
# Runs the solver on each level given (default 1 to 12), one core each, and reports which it solved and
# how long each took. Scripts go to OUT_DIR (default: a fresh temporary directory); several levels run
# side by side with JOBS=N. Usage: tools/solver/solve_levels.sh [BUDGET_SECONDS [LEVEL...]]
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
solver=${SOLVER:-$root/build-solver/swingberry_solver}
budget=${1:-300}
[ $# -gt 0 ] && shift
levels=${*:-$(seq 1 12)}
out=${OUT_DIR:-$(mktemp -d /tmp/swingberry-solutions-XXXXXX)}
jobs=${JOBS:-1}
[ -x "$solver" ] || { echo "build the solver first: cmake --build build-solver --target swingberry_solver" >&2; exit 2; }

solve() {
    n=$(printf %02d "$1")
    start=$(date +%s)
    if "$solver" --level "$1" --out "$out/level$n.txt" --budget "$budget" > "$out/level$n.log" 2>&1; then
        echo "level $n solved in $(( $(date +%s) - start )) s: $out/level$n.txt"
    else
        echo "level $n NOT solved within $budget s (log: $out/level$n.log)"
    fi
}

for level in $levels; do
    while [ "$(jobs -r | wc -l)" -ge "$jobs" ]; do sleep 1; done
    solve "$level" &
done
wait
