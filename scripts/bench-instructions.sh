#!/usr/bin/env bash
# Builds one benchmark target in Release (build-bench-release/) and runs it
# under callgrind with the remaining arguments, then prints the instructions
# of each piece of work it timed, in the order it timed them (for each step
# the logic, then raw SQLite): counts that stay the same on a busy machine,
# where the times do not.  About fifty times slower than the benchmark alone.
#
#   scripts/bench-instructions.sh bench_payrun 1000
set -euo pipefail
target=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench-release"
command -v valgrind >/dev/null || { echo "valgrind is missing (apt-get install valgrind)" >&2; exit 2; }
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target "$target"
counts=$(mktemp -d)
trap 'rm -rf "$counts"' EXIT
# Only the timed work is counted, and each is dumped on its own.
valgrind --tool=callgrind --callgrind-out-file="$counts/part" --collect-atstart=no \
    --toggle-collect='bench::timedWork*' --dump-after='bench::millisecondsOf*' \
    "$build/bench/$target" "$@" 2> "$counts/valgrind.log"
echo
echo "million instructions of each step: logic, raw SQLite, ratio"
for part in $(ls "$counts" | grep -E '^part\.[0-9]+$' | sort -t. -k2 -n); do
    awk '/^totals:/ { print $2 / 1e6 }' "$counts/$part"
done | paste - - | awk '{ printf "%12.1f %12.1f %7.2fx\n", $1, $2, ($2 > 0 ? $1 / $2 : 0) }'
