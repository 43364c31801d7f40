#!/usr/bin/env python3
"""The function case check on small trees made in a temporary folder: a
PascalCase function or member function in a header of src fails, named; a
constructor, a destructor, a type's name, a variable initialised in
parentheses, a call, a macro, an override of Qt's and a .cpp file pass.  A
pointer member named in PascalCase fails; a member that is not a pointer (a
stored field's name) passes."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[2] / 'scripts' / 'check_function_case.py'

ROW = ('namespace velder {\nclass PayRow {\npublic:\n    explicit PayRow(int number);\n'
       '    ~PayRow();\n    QString name() const { return QString(Name); }\n'
       '    Money total() const;\n'
       '    void paintEvent(QPaintEvent *event) override;\n'
       '    void ShowEvent(QShowEvent *event) override;\n'
       'private:\n    QString Name;\n};\n'
       'const QDate Epoch(2000, 1, 1);\nQ_DECLARE_METATYPE(PayRow)\n}\n')

# (what is planted: file -> text, whether the check passes, text the output must hold)
CASES = [
    ({'src/payrun/pay_row.h': ROW}, True, '0 PascalCase'),
    ({'src/payrun/pay_row.h': ROW.replace('Money total() const;', 'Money Total() const;')},
     False, 'src/payrun/pay_row.h:7: Total'),
    ({'src/payrun/rounding.h': 'namespace velder {\nMoney RoundedPay(const Money &pay,\n'
                               '                  int cents = 5);\n}\n'},
     False, 'src/payrun/rounding.h:2: RoundedPay'),
    ({'src/payrun/base.h': 'class Base {\n    virtual void Refresh();\n};\n',
      'src/payrun/form.h': 'class Form : public Base {\n    void Refresh() override;\n};\n'},
     False, 'src/payrun/base.h:2: Refresh'),
    ({'src/payrun/rows.cpp': 'static int CountRows(const Table &rows) { return 1; }\n',
      'tests/payrun/rows_test.h': 'void SetUp() override;\nint PlantRows(int count);\n'},
     True, '0 PascalCase'),
    ({'src/payrun/pay_form.h': 'class PayForm {\n    QLabel *totalLabel = nullptr;\n'
                               '    QPushButton *OkButton;\n    QString Naam;\n};\n'},
     False, 'src/payrun/pay_form.h:3: OkButton: a member'),
    ({'src/payrun/pay_form.h': 'class PayForm {\n    std::array<QCheckBox *, 4> Boxes{};\n};\n'},
     False, 'src/payrun/pay_form.h:2: Boxes: a member'),
    ({'src/platform/driver.h': 'extern "C" {\nint Clock_Download(const char16_t *path);\n}\n'},
     True, '0 PascalCase'),
]


def run_case(planted):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for folder_name in ('src', 'tests', 'bench'):
            (root / folder_name).mkdir()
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
