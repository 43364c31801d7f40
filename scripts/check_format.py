#!/usr/bin/env python3
"""Fails, naming them, when C++ files of the tree are not as the project's
.clang-format writes them.  The formatter is clang-format-14, the version
scripts/packages.txt installs: another version formats some lines otherwise.

    check_format.py ROOT [--fix]
"""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

FORMATTER = 'clang-format-14'
FOLDERS = ('src', 'tests', 'bench')


def cpp_files(root):
    listed = subprocess.run(['git', '-C', str(root), 'ls-files', '--', *FOLDERS],
                            capture_output=True, text=True, check=True).stdout.split('\n')
    return [root / name for name in listed if name.endswith(('.cpp', '.h'))]


def unformatted(paths):
    # One formatter process for many files: starting it costs more than
    # checking a file.  Each file it would change is named in its warnings.
    done = subprocess.run([FORMATTER, '--dry-run', '-Werror', *map(str, paths)],
                          capture_output=True, text=True)
    if done.returncode == 0:
        return []
    named = {line.split(':', 1)[0] for line in done.stderr.splitlines()}
    return [path for path in paths if str(path) in named] or paths


def batches(files, count):
    return [files[start::count] for start in range(count) if files[start::count]]


def main():
    root = Path(sys.argv[1]).resolve()
    files = cpp_files(root)
    if '--fix' in sys.argv:
        subprocess.run([FORMATTER, '-i', *map(str, files)], check=True)
        return 0
    workers = os.cpu_count() or 1
    with ThreadPoolExecutor(workers) as pool:
        wrong = sorted(path for found in pool.map(unformatted, batches(files, workers))
                       for path in found)
    for path in wrong:
        print(f'{path.relative_to(root)}: not as .clang-format writes it '
              f'(scripts/check_format.py ROOT --fix formats it)')
    print(f'format check: {len(wrong)} of {len(files)} file(s) not formatted')
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
