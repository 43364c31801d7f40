#!/usr/bin/env bash
# Builds the piecework posting's benchmark in Release and runs it for the
# given numbers of bundles of 40 workers (default 500) into two pay sheets a
# bundle.
exec "$(dirname "$0")/bench-release.sh" bench_bundle_posting "$@"
