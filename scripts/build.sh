#!/usr/bin/env bash
# Configures and builds the program and its tests into build/; options are
# passed on to cmake's configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Ninja where the machine has it (scripts/packages.txt), unless build/ was
# made with another generator: it keeps both cores busy across targets.
generator=()
if command -v ninja >/dev/null && [ ! -f "$root/build/CMakeCache.txt" ]; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$root/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
cmake --build "$root/build" -j"$(nproc)"
