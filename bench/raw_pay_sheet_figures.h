// The pay sheet's figures as the raw side works them out: a row's inputs
// read as columns of its own statement, the employee's normal hours looked
// up by number (and with them the hours of a unit of his line 1), and the one
// calculation the pay sheet's view runs.
#pragma once

#include "bench_payroll.h"
#include "bench_support.h"
#include "core/session.h"
#include "data/paysheet/pay_sheet_calculation.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "setup/payrules/line_one_pay.h"

#include <algorithm>

namespace bench {

// The calculation's context as the program makes it: the session's settings
// and the company's rounding, read from `company` ("FIRMA" as raw SQL names it).
inline velder::PaySheetContext rawPaySheetContext(const velder::Session &session, sqlite3 *db,
                                                  const QString &company)
{
    velder::PaySheetContext context;
    for (int account = 0; account < velder::AccountCount; ++account)
        context.paidInMoney[account] = session.accountSettings[account].paidInMoney;
    std::copy_n(session.pieceWorkHourAccounts.begin(), 10, context.hourAccounts.begin());
    context.labourCosting = session.labourCostingShown;
    context.costingAccounts = session.labourCostingAccounts;
    Raw rounding(db, QStringLiteral("SELECT \"Afronding\", \"Afronding1\" FROM %1").arg(company));
    if (rounding.step()) {
        context.afronding = rounding.text(0);
        context.afronding1 = rounding.text(1);
    }
    return context;
}

class RawPaySheetFigures {
public:
    explicit RawPaySheetFigures(BenchPayroll &payroll)
        : hours_(payroll.db(), QStringLiteral("SELECT \"Werksure\", \"Weekure\" FROM %1 WHERE "
                                              "\"Nommer\" = ? ORDER BY rowid LIMIT 1")
                                   .arg(payroll.qualified("AANSTEL"))),
          context_(rawPaySheetContext(payroll.session, payroll.db(), payroll.qualified("FIRMA"))),
          lineOne_{*velder::chosenLineOnePay(payroll.folder()),
                   velder::readLineOneHoursPerDay(payroll.folder())}
    {}

    // The inputs' columns, quoted, in the order rowOf reads them.
    static QString columns()
    {
        QStringList quoted;
        for (const QString &field : velder::paySheetRowFields())
            quoted.append(u'"' + field + u'"');
        return quoted.join(u',');
    }

    // The inputs from column `first` of `row` on.
    static velder::PaySheetRow rowOf(sqlite3_stmt *row, int first)
    {
        velder::PaySheetRow read;
        int column = first;
        for (double &quantity : read.Hoev)
            quantity = sqlite3_column_double(row, column++);
        for (auto *amounts : {&read.Tarief, &read.Bedrag})
            for (velder::Money &amount : *amounts)
                amount = velder::Money::fromUnits(sqlite3_column_int64(row, column++));
        for (double *figure :
             {&read.BV, &read.OV, &read.SV, &read.MV, &read.UreGewerk, &read.TotHoev1})
            *figure = sqlite3_column_double(row, column++);
        return read;
    }

    velder::PaySheetFigures figuresOf(const velder::PaySheetRow &row, qint64 employee)
    {
        velder::PaySheetContext context = context_;
        sqlite3_bind_int64(*hours_, 1, employee);
        velder::EmployeeLineOne employeeLineOne;
        if (hours_.step())
            employeeLineOne = {sqlite3_column_double(*hours_, 0),
                               sqlite3_column_double(*hours_, 1)};
        sqlite3_reset(*hours_);
        context.werksure = employeeLineOne.normalQuantity;
        context.lineOneHours = lineOne_.perUnit(employeeLineOne);
        return velder::calculatePaySheet(row, context);
    }

private:
    Raw hours_;
    velder::PaySheetContext context_;
    velder::LineOneHours lineOne_;
};

} // namespace bench
