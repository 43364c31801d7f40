#!/usr/bin/env bash
# Builds the register weeks' benchmark in Release and runs it for the given
# numbers of employees (default 2000).
exec "$(dirname "$0")/bench-release.sh" bench_register "$@"
