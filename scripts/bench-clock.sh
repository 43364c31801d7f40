#!/usr/bin/env bash
# Builds the clock processing's benchmark in Release and runs it for the
# given numbers of employees (default 500, a month of four punches a day).
exec "$(dirname "$0")/bench-release.sh" bench_clock_processing "$@"
