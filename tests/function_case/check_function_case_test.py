#!/usr/bin/env python3
"""The function case check on small trees made in a temporary folder: a
PascalCase or upper-case function or member function in a header of src
fails, named; a constructor, a destructor, a type's name, a variable
initialised in parentheses, a call, a macro (Qt's or one the tree defines),
an override of Qt's and a .cpp file pass.  A pointer member named in
PascalCase fails, and so does a PascalCase value member; constants, nested
types, enumerators, a function's locals and the stored names of the glossary
(a family spelt out) pass."""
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

# The glossary every planted tree has: a table, a field and a family.
GLOSSARY = ('## `AANSTEL` — payroll folder\n\n| Field | Meaning |\n|---|---|\n'
            '| `Name` | the name |\n| `Hoev1`..`Hoev10` | quantities |\n| `W1N`..`W8N` | hours |\n')

STATE = ('namespace velder {\nstruct PayState {\n    static const int MaxLines = 10;\n'
         '    static constexpr int FirstLine = 1;\n    const QString Caption = QStringLiteral("A");\n'
         '    enum class Kind { Weekly, Monthly };\n    struct Line {\n        int number = 0;\n    };\n'
         '    QString AANSTEL, Name;\n    double Hoev4 = 0, W8N = 0;\n'
         '    std::array<bool, 2> shown{true, false};\n    std::function<void(int)> onDone;\n'
         '    int lines() const\n    {\n        int Local = 0;\n        return Local;\n    }\n'
         '    PayState() : shown{} {}\n};\n}\n')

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
    ({'src/payrun/pay_state.h': STATE}, True, '0 PascalCase member'),
    ({'src/payrun/pay_state.h': STATE.replace('AANSTEL, Name;', 'AANSTEL, DataRoot;')},
     False, 'src/payrun/pay_state.h:10: DataRoot: a member'),
    ({'src/payrun/pay_state.h': STATE.replace('shown{true', 'ShownLines{true')},
     False, 'src/payrun/pay_state.h:12: ShownLines: a member'),
    ({'src/payrun/pay_state.h': STATE.replace('Hoev4', 'Hoev11')},
     False, 'src/payrun/pay_state.h:11: Hoev11: a member'),
    ({'src/capture/day_rules.h': 'namespace velder {\ndouble norm(double hours);\n'
                                 'double OORTYD1(const Day &day, double hours);\n}\n'},
     False, 'src/capture/day_rules.h:3: OORTYD1: a function'),
    ({'src/capture/rows.h': '#define VELDER_EXPORT(type) type\nclass Rows {\n    Q_OBJECT\n'
                            '    Q_PROPERTY(int count READ count)\n'
                            '    static VELDER_EXPORT(int) count();\n};\n'},
     True, '0 PascalCase function'),
]


def run_case(planted):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for folder_name in ('src', 'tests', 'bench', 'docs'):
            (root / folder_name).mkdir()
        (root / 'docs' / 'stored-names.md').write_text(GLOSSARY)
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
