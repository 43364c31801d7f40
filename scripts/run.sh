#!/usr/bin/env bash
# Builds the program (not its tests), installs it into a program folder and
# starts it on a data root, both outside the checkout, so that cleaning the
# build never takes payrolls, settings or backups with it.
#
#   scripts/run.sh [--program-folder DIR] [--install-only] [DATA_ROOT] [/ENG]
#
# The program folder (default ~/VelderLone/program) holds the program, its
# settings and the backups; the data root (default ~/VelderLone/payrolls)
# holds the payrolls.  "/ENG" starts the program in English; --install-only
# builds and installs without starting it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program_folder="$HOME/VelderLone/program"
data_root="$HOME/VelderLone/payrolls"
install_only=false
program_arguments=()
while [ $# -gt 0 ]; do
  case "$1" in
    --program-folder) program_folder=$2; shift 2 ;;
    --program-folder=*) program_folder=${1#*=}; shift ;;
    --install-only) install_only=true; shift ;;
    -h | --help) sed -n '2,11p' "$0"; exit 0 ;;
    /[Ee][Nn][Gg]) program_arguments+=("$1"); shift ;;
    -*) echo "run.sh: unknown option $1" >&2; exit 2 ;;
    *) data_root=$1; shift ;;
  esac
done

"$root/scripts/install-deps.sh"
# Its own build folder, so that the tests' build/ keeps its settings; without
# debug information, as the test command builds, so that ccache hits apply.
# The same generator and compiler too: ccache hits need the same command lines.
build="$root/build-program"
# shellcheck source=scripts/new_build_folder.sh
. "$root/scripts/new_build_folder.sh"
mapfile -t options < <(new_build_folder_options "$build")
cmake -S "$root" -B "$build" "${options[@]}" -DCMAKE_BUILD_TYPE=Debug -DVELDER_DEBUG_INFO=OFF \
  -DVELDER_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target velder -j"$(nproc)"

mkdir -p "$program_folder" "$data_root"
# install(1) replaces the file instead of writing into it, so a copy of the
# program that is running goes on undisturbed.
install -m 755 "$build/src/app/velder" "$program_folder/velder"
if $install_only; then
  exit 0
fi
cd "$data_root"
exec "$program_folder/velder" "${program_arguments[@]}"
