#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite; prints the whole
# run's time (build and tests) at the end.
set -euo pipefail
start=$SECONDS
trap 'echo "Whole run: $((SECONDS - start)) s"' EXIT
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DVELDER_DEBUG_INFO=OFF
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
ctest --output-on-failure -j"$(nproc)"
