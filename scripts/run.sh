#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with the current
# directory as its data root.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "$root/build/src/app/velder" "$@"
