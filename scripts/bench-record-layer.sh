#!/usr/bin/env bash
# Builds the record layer's benchmark in Release (build-bench-release/, that
# target only) and runs it for the given numbers of employees (default 1000 10000).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_record_layer
"$build/bench/bench_record_layer" "$@"
