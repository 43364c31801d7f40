#!/usr/bin/env bash
# Builds one benchmark target in Release (build-bench-release/, that target
# only) and runs it with the remaining arguments.
set -euo pipefail
target=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target "$target"
"$build/bench/$target" "$@"
