#!/usr/bin/env bash
# The run command on a fresh clone, in a home of its own: it installs the
# program into the program folder and makes the data root, by default under
# ~/VelderLone and where the options say otherwise, writes nothing into the
# checkout and builds no test.
set -euo pipefail
checkout=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

git clone -q "$checkout" "$work/clone"
# The machine's compiler cache, whatever home the run has.
export CCACHE_DIR=${CCACHE_DIR:-$(ccache --get-config cache_dir)}
export HOME="$work/home"
mkdir -p "$HOME"

"$work/clone/scripts/run.sh" --install-only
[ -x "$HOME/VelderLone/program/velder" ] || fail "no program in ~/VelderLone/program"
[ -d "$HOME/VelderLone/payrolls" ] || fail "no data root ~/VelderLone/payrolls"

"$work/clone/scripts/run.sh" --install-only --program-folder "$work/elsewhere/program" \
  "$work/elsewhere/payrolls"
[ -x "$work/elsewhere/program/velder" ] || fail "no program in the chosen program folder"
[ -d "$work/elsewhere/payrolls" ] || fail "no chosen data root"

changed=$(git -C "$work/clone" status --porcelain)
[ -z "$changed" ] || fail "the checkout changed: $changed"
tests=$(find "$work/clone" -type f -name 'test_*' -perm -u+x)
[ -z "$tests" ] || fail "test binaries were built: $tests"
echo "run command: program and data root outside the checkout, no test built"
