#!/usr/bin/env bash
# Builds the hours sheet import's benchmark in Release and runs it for the
# given numbers of employees (default 10000).
exec "$(dirname "$0")/bench-release.sh" bench_hours_import "$@"
