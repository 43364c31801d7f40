#!/usr/bin/env bash
# Builds the payslips' benchmark in Release and runs it for the given numbers
# of employees (default 10000): one payslip per page, prepared and written to PDF.
exec "$(dirname "$0")/bench-release.sh" bench_payslips "$@"
