#!/usr/bin/env bash
# Builds the record layer's benchmark in Release and runs it for the given
# numbers of employees (default 1000 10000).
exec "$(dirname "$0")/bench-release.sh" bench_record_layer "$@"
