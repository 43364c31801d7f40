#!/usr/bin/env python3
"""The unity name check on small trees made in a temporary folder: a name two
files of a folder keep for themselves fails, and so does a file-level `using
enum` or `using namespace` that brings a name into a batch-mate's lookup; the
same directive inside a function, or one that meets no other name, passes."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / 'scripts' / 'check_unity_names.py'

KINDS = {'src/returns/kinds.h': 'enum class Writer { Plain, Padded };\n'}
WRITERS = {'src/returns/writers.h': 'namespace velder {\nQString Padded(const QString &);\n}\n'}
PADDED_DEFINED = 'namespace velder {\nQString Padded(const QString &s) { return s; }\n}\n'
ROWS_TEST_USING_VELDER = 'using namespace velder;\nnamespace {\nint rows() { return 1; }\n}\n'
ROWS_USING_KINDS = ('#include "returns/kinds.h"\nnamespace velder {\nnamespace {\n'
                    'using enum Writer;\nconst Writer First = Padded;\n}\n}\n')

# (what is planted: file -> text, whether the check passes, text the output must hold)
CASES = [
    ({'src/returns/rows.cpp': 'namespace velder {\nnamespace {\nint helper() { return 1; }\n}\n}\n',
      'src/returns/lines.cpp': 'namespace velder {\nnamespace {\nint helper() { return 2; }\n}\n}\n'},
     False, 'helper: defined in src/returns/lines.cpp, src/returns/rows.cpp'),
    ({**KINDS, 'src/returns/rows.cpp': ROWS_USING_KINDS,
      'src/returns/writers.cpp': PADDED_DEFINED},
     False, 'Padded: using enum Writer in src/returns/rows.cpp, also in src/returns/writers.cpp'),
    ({**KINDS, **WRITERS, 'src/returns/rows.cpp': ROWS_USING_KINDS,
      'src/returns/form.cpp': '#include "returns/writers.h"\n'},
     False, 'Padded: using enum Writer in src/returns/rows.cpp, also in src/returns/writers.h'),
    ({**KINDS, 'src/returns/rows.cpp': ROWS_USING_KINDS,
      'src/returns/lines.cpp': 'namespace velder {\nint Width = 4;\n}\n'}, True, ''),
    ({**KINDS, 'src/returns/rows.cpp': ('#include "returns/kinds.h"\nnamespace velder {\n'
                                        'Writer first()\n{\n    using enum Writer;\n'
                                        '    return Padded;\n}\n}\n'),
      'src/returns/writers.cpp': PADDED_DEFINED},
     True, ''),
    ({**KINDS, 'src/returns/rows.cpp': ROWS_USING_KINDS,
      'src/employees/writers.cpp': PADDED_DEFINED},
     True, ''),
    ({'tests/payrun/rows_test.cpp': ROWS_TEST_USING_VELDER,
      'tests/payrun/lines_test.cpp': 'namespace {\nint lines() { return 2; }\n}\n'},
     False, 'using namespace velder in tests/payrun/rows_test.cpp: defined outside it in '
            'tests/payrun/lines_test.cpp'),
    ({'tests/payrun/rows_test.cpp': ROWS_TEST_USING_VELDER,
      'tests/payrun/lines_test.cpp': 'namespace velder {\nint lines() { return 2; }\n}\n',
      'tests/payrun/sums_test.cpp': 'using namespace velder;\nint sums() { return 3; }\n'}, True, ''),
    ({'src/returns/rows.cpp': 'using namespace Qt::StringLiterals;\nint rows() { return 1; }\n',
      'src/returns/lines.cpp': 'int lines() { return 2; }\n'}, True, ''),
]


def run_case(planted):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        (root / 'src').mkdir()
        (root / 'tests').mkdir()
        for file, text in planted.items():
            path = root / file
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


def main():
    failures = 0
    for planted, passes, expected in CASES:
        result = run_case(planted)
        if (result.returncode == 0) != passes or expected not in result.stdout:
            failures += 1
            print(f'FAILED {sorted(planted)}: exit {result.returncode}\n{result.stdout}{result.stderr}')
    print(f'{len(CASES) - failures} passed, {failures} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
