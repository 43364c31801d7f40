#!/usr/bin/env bash
# Builds the pay run's benchmark in Release and runs it for the given numbers
# of employees (default 10000).  With --server the same steps run once more
# on a private PostgreSQL server (scripts/test-server.sh), stopped again at
# the end.
set -euo pipefail
here=$(dirname "$0")
if [ "${1:-}" = "--server" ]; then
  shift
  folder=$(mktemp -d /tmp/velder-bench-server.XXXXXX)
  trap '"$here/test-server.sh" stop "$folder"' EXIT
  "$here/test-server.sh" start "$folder"
  export VELDER_BENCH_SERVER=$folder
  "$here/bench-release.sh" bench_payrun "$@"
  exit
fi
exec "$here/bench-release.sh" bench_payrun "$@"
