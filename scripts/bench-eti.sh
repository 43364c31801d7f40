#!/usr/bin/env bash
# Builds the ETI preparation's benchmark in Release and runs it for the given
# numbers of employees (default 2000).
exec "$(dirname "$0")/bench-release.sh" bench_eti_preparation "$@"
