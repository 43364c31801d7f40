#!/usr/bin/env bash
# Builds the SARS e-filing file's benchmark in Release and runs it for the
# given numbers of employees (default 10000).
exec "$(dirname "$0")/bench-release.sh" bench_sars_file "$@"
