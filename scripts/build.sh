#!/usr/bin/env bash
# Configures and builds the program and its tests into build/; options are
# passed on to cmake's configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
cmake --build "$root/build" -j"$(nproc)"
