// A payroll of five employees on the pay sheet for the speed entries, with
// the views open as the pay sheet leaves them (the employee master following
// its current row).
//
//   no  name       work group  pay status   pay group  Volgnr
//   1   Adams J    A           Betaal       0          10
//   2   Botha P    O'Brien     Betaal       0          20
//   3   Zulu T     A           Betaal nie   0          30
//   4   Du Toit A  B           Betaal       1          40
//   5   Cloete M   O'Brien     Betaal nie   1          50
#pragma once

#include "data/data_module.h"
#include "payrun/pay_sheet_support.h"
#include "payrun/paysheet/pay_sheet_life.h"

#include <QList>

namespace velder {

class SpeedEntryPayroll {
public:
    SpeedEntryPayroll()
    {
        PayrollFixture &fixture = payroll.fixture;
        fixture.addEmployee({3, QStringLiteral("Zulu T"), QStringLiteral("Aktief"),
                             QStringLiteral("A"), QStringLiteral("200.00")});
        fixture.addEmployee({4, QStringLiteral("Du Toit A"), QStringLiteral("Aktief"),
                             QStringLiteral("B"), QStringLiteral("200.00")});
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        for (const auto &[number, name] : {std::pair{3, "Zulu T"}, std::pair{4, "Du Toit A"}}) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(number);
            paySheet->field("Naam").setString(QString::fromLatin1(name));
            paySheet->post();
        }
        const struct {
            int number;
            const char *group;
            const char *status;
            int payGroup;
        } rows[] = {{1, "A", "Betaal", 0},
                    {2, "O'Brien", "Betaal", 0},
                    {3, "A", "Betaal nie", 0},
                    {4, "B", "Betaal", 1},
                    {5, "O'Brien", "Betaal nie", 1}};
        for (const auto &row : rows) {
            paySheet->locate({QStringLiteral("Nommer")}, {row.number});
            paySheet->edit();
            paySheet->field("Werkspan").setString(QString::fromLatin1(row.group));
            paySheet->field("Betaal").setString(QString::fromLatin1(row.status));
            paySheet->field("BetaalGrp").setInteger(row.payGroup);
            paySheet->field("Volgnr").setInteger(row.number * 10);
            paySheet->post();
        }
        auto groups = fixture.openTable(QStringLiteral("WSPAN"));
        for (const char *group : {"A", "B", "O'Brien"}) {
            groups->append();
            groups->field("Werkspan").setString(QString::fromLatin1(group));
            groups->post();
        }
        for (Table *table : {&data.company, &data.periods, &data.accounts, &data.workgroups,
                             &data.paySheet, &data.employees, &data.dismissals})
            table->open();
        linkEmployeeMasterToPaySheet(data);
    }

    // The employee numbers the pay sheet shows, in its order.
    QList<int> shownNumbers()
    {
        QList<int> numbers;
        Table &paySheet = data.paySheet;
        for (paySheet.first(); !paySheet.eof(); paySheet.next())
            numbers.append(int(paySheet.field("Nommer").asInteger()));
        paySheet.first();
        return numbers;
    }

    // Stores the typed values into employee `number`'s pay-sheet row.
    void store(int number, const QList<std::pair<const char *, const char *>> &values)
    {
        auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        if (!paySheet->locate({QStringLiteral("Nommer")}, {number})) {
            paySheet->append();
            paySheet->field("Nommer").setInteger(number);
        } else {
            paySheet->edit();
        }
        for (const auto &[field, value] : values)
            paySheet->field(QString::fromLatin1(field)).setString(QString::fromLatin1(value));
        paySheet->post();
        data.paySheet.refresh();
    }

    // How line 1 is paid ("Hour", "Day", "Period") and the hours of its day
    // and of a period (none: never saved), as Overtime Calculation saves them.
    void saveLineOne(const char *paidPer, double hoursPerDay = 9,
                     const char *hoursPerPeriod = nullptr)
    {
        IniFile reset = inFolder(payroll.fixture.payrollFolder, ResetFile);
        reset.writeString(QStringLiteral("OverTimeCalc"), QStringLiteral("TimeWorkPaidPer"),
                          QLatin1String(paidPer));
        setLineOneHoursPerDay(payroll.fixture, hoursPerDay);
        if (hoursPerPeriod)
            reset.writeString(QStringLiteral("OverTimeCalc"),
                              QStringLiteral("NormalHoursPerPeriod"),
                              QLatin1String(hoursPerPeriod));
    }

    // Each employee's stored field, by number 1..5.
    QList<QString> stored(const QString &field)
    {
        auto paySheet = payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        QList<QString> values;
        for (int number = 1; number <= 5; ++number) {
            paySheet->locate({QStringLiteral("Nommer")}, {number});
            values.append(paySheet->field(field).asString());
        }
        return values;
    }

    PaySheetPayroll payroll;
    Session &session = *payroll.fixture.session;
    DataModule &data = *payroll.fixture.data;
    ScriptedPrompt &prompt = payroll.fixture.prompt;
};

} // namespace velder
