#!/usr/bin/env bash
# Configures and builds the program and its tests into build/; options are
# passed on to cmake's configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/new_build_folder.sh
. "$root/scripts/new_build_folder.sh"
mapfile -t options < <(new_build_folder_options "$root/build")
cmake -S "$root" -B "$root/build" "${options[@]}" -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
cmake --build "$root/build" -j"$(nproc)"
