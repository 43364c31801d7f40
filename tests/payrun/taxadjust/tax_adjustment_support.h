// A monthly payroll of the tax year 2027 for the tax adjustment: twelve
// posted periods of 30 days from 1 March 2026 (360 days), the company's
// ranges open to every pay sheet, and the pay sheet's employees registered
// for PAYE, paid, and 40 years old at the end of the tax year.  Tests add
// service periods and history rows.
#pragma once

#include "payrun/pay_sheet_support.h"
#include "payrun/tax/paye_step.h"
#include "payrun/taxadjust/tax_adjustment.h"
#include "payrun/taxadjust/tax_adjustment_report.h"
#include "platform/error.h"
#include "platform/text/cp1252.h"
#include "support/money_text.h"
#include "support/period_rows.h"
#include "support/table_rows.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace velder {

constexpr int TaxYearPeriods = 12;
inline const QDate TaxYearStart(2026, 3, 1);

// The first day of period `period` (30 days each).
inline QDate periodStart(int period)
{
    return TaxYearStart.addDays(30 * (period - 1));
}

class AdjustmentPayroll : public PaySheetPayroll {
public:
    AdjustmentPayroll()
    {
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        for (int period = 1; period <= TaxYearPeriods; ++period)
            appendPeriod(*periods, period, periodStart(period), periodStart(period).addDays(29),
                         QStringLiteral("JA"));
        setCompany([](Table &company) {
            company.field("BPeriode").setInteger(1);
            company.field("EPeriode").setInteger(TaxYearPeriods);
            company.field("Periode").setInteger(TaxYearPeriods);
            company.field("EPerDatum").setDate(periodStart(TaxYearPeriods).addDays(29));
            company.field("BWspan").setString(QString());
            company.field("EWspan").setString(QStringLiteral("ZZZZ"));
        });
        for (const FixtureEmployee &employee : PayrollFixture::standardEmployees()) {
            editMaster(employee.number, [](Table &master) {
                master.field("LBS").setString(Geregistreer);
                master.field("Geboortedatum").setDate(QDate(1986, 6, 1));
            });
            editSheet(employee.number, [](Table &sheet) {
                sheet.field("Betaal").setString(QStringLiteral("Betaal"));
                sheet.field("LBS").setString(Geregistreer);
            });
        }
    }

    void setCompany(const std::function<void(Table &)> &change)
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        change(*company);
        company->post();
    }

    void editRow(const QString &table, int number, const std::function<void(Table &)> &change)
    {
        auto rows = fixture.openTable(table);
        ASSERT_TRUE(rows->locate({QStringLiteral("Nommer")}, {number}));
        rows->edit();
        change(*rows);
        rows->post();
    }

    void editSheet(int number, const std::function<void(Table &)> &change)
    {
        editRow(QStringLiteral("BSTAAT"), number, change);
    }

    void editMaster(int number, const std::function<void(Table &)> &change)
    {
        editRow(QStringLiteral("AANSTEL"), number, change);
    }

    // The employee's master says he is not registered for PAYE: he is not chosen.
    void unregister(int number)
    {
        editMaster(number, [](Table &master) {
            master.field("LBS").setString(QStringLiteral("Ongeregistreer"));
        });
    }

    void addService(int number, const QDate &engaged, const QDate &dismissed = {})
    {
        auto service = fixture.openTable(QStringLiteral("Ontslag"));
        service->append();
        service->field("Nommer").setInteger(number);
        service->field("Indiensdatum").setDate(engaged);
        if (dismissed.isValid())
            service->field("Ontslagdatum").setDate(dismissed);
        service->post();
    }

    void addHistory(int period, int number, int account, const char *debit, const char *credit)
    {
        auto history = fixture.openTable(QStringLiteral("Trsaksie"));
        history->append();
        history->field("Periode").setInteger(period);
        history->field("Klok").setInteger(number);
        history->field("Rekening").setInteger(account);
        history->field("Debiet").setMoney(rands(debit));
        history->field("Krediet").setMoney(rands(credit));
        history->post();
    }

    // The views the pay sheet holds open while the form runs.
    void openPaySheetViews()
    {
        for (Table *view : {&fixture.data->company, &fixture.data->periods,
                            &fixture.data->employees, &fixture.data->paySheet})
            view->open();
    }

    // Runs the calculation; the error's message when it stops.
    QString adjust(AdjustmentYear year)
    {
        openPaySheetViews();
        try {
            adjustTax(*fixture.data, year);
        } catch (const Error &error) {
            return error.message();
        }
        return {};
    }

    QStringList report()
    {
        return readAnsiLines(QDir(fixture.payrollFolder).filePath(AdjustmentReportName));
    }

    // Each pay sheet's number and line 1, in number order.
    QStringList paye()
    {
        Query query(*fixture.databases);
        query.setDatabaseFolder(fixture.payrollFolder);
        query.setSql(QStringLiteral("SELECT Nommer, Bedrag1 FROM {db}.BSTAAT ORDER BY Nommer"));
        query.open();
        QStringList rows;
        for (query.first(); !query.eof(); query.next())
            rows.append(QStringLiteral("%1|%2").arg(
                query.value(QStringLiteral("Nommer")).toString(),
                Money::fromUnits(query.value(QStringLiteral("Bedrag1")).toLongLong()).toString()));
        return rows;
    }
};

} // namespace velder
