#!/usr/bin/env python3
"""The layer check on small trees made in a temporary folder: a planted upward
include fails with its file and line, whether it names the header in quotes,
in angle brackets or by a path relative to the including file; includes along
the layers pass."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / 'scripts' / 'check_layers.py'
RULES = '''# Architecture

```layers
layers: platform core data subsystems shell app
subsystems: setup employees payrun
employees -> setup
may include any layer: data/table_catalogue.cpp
```
'''

# (what is planted: file -> the header as the include names it, whether the check passes, text the output must hold)
CASES = [
    ({'core/session.h': '"shell/main_window.h"'}, False, 'src/core/session.h:2: core includes shell'),
    ({'platform/forms/grid.h': '"core/session.h"'}, False, 'src/platform/forms/grid.h:2: platform includes core'),
    ({'platform/error.h': '<shell/main_window.h>'}, False, 'src/platform/error.h:2: platform includes shell'),
    ({'platform/error.h': '"../shell/main_window.h"'}, False, 'src/platform/error.h:2: platform includes shell'),
    ({'platform/forms/grid.h': '"../../shell/main_window.h"'}, False,
     'src/platform/forms/grid.h:2: platform includes shell'),
    ({'setup/accounts.h': '"employees/pay_file.h"'}, False, 'src/setup/accounts.h:2: setup includes employees'),
    ({'setup/accounts.h': '<employees/pay_file.h>'}, False, 'src/setup/accounts.h:2: setup includes employees'),
    ({'employees/pay_file.h': '"setup/accounts.h"'}, True, ''),
    ({'employees/pay_file.h': '"../setup/accounts.h"'}, True, ''),
    ({'platform/forms/grid.h': '"../db/table.h"'}, True, ''),
    ({'shell/main_window.h': '"payrun/paye_step.h"', 'core/session.h': '"platform/db/table.h"'}, True, ''),
    ({'data/table_catalogue.cpp': '"payrun/payrun_tables.h"'}, True, ''),
    ({'data/data_module.cpp': '"payrun/payrun_tables.h"'}, False, 'src/data/data_module.cpp:2: data includes payrun'),
]


def run_case(planted):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        (root / 'docs').mkdir()
        (root / 'docs' / 'architecture.md').write_text(RULES)
        for file, include in planted.items():
            path = root / 'src' / file
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(f'// a file\n#include {include}\n#include <QString>\n')
        return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


def main():
    failures = 0
    for planted, passes, expected in CASES:
        result = run_case(planted)
        if (result.returncode == 0) != passes or expected not in result.stdout:
            failures += 1
            print(f'FAILED {planted}: exit {result.returncode}\n{result.stdout}{result.stderr}')
    print(f'{len(CASES) - failures} passed, {failures} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
