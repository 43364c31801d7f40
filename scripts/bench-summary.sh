#!/usr/bin/env bash
# Builds the period summary's benchmark in Release and runs it for the given
# numbers of pay-sheet rows (default 10000).
exec "$(dirname "$0")/bench-release.sh" bench_period_summary "$@"
