#!/usr/bin/env bash
# Builds the certificate processing's benchmark in Release and runs it for the
# given numbers of employees (default 10000, a year of monthly history each).
exec "$(dirname "$0")/bench-release.sh" bench_certificates "$@"
