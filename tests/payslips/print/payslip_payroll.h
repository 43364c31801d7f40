// A payroll for the payslip prints: pay-sheet rows with their team, payment
// and pay group, the employees' identity numbers, and a preparation of a
// payslip kind with given options.
#pragma once

#include "payslips/print/layouts/payslip_runs.h"
#include "payslips/print/payslip_sources.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

namespace velder {

struct PrintRow {
    int number;
    const char *team = "Boord";
    const char *paid = "Betaal";
    int payGroup = 0;
    const char *name = "Werker";
};

class PayslipPayroll {
public:
    PayslipPayroll() : paySheet(fixture.openTable(QStringLiteral("BSTAAT")))
    {
        for (AccountSettings &account : fixture.session->accountSettings)
            account.paidInMoney = true;
        setCompany(
            [](Table &company) { company.field("Afronding").setString(QStringLiteral("01c")); });
    }

    void add(const PrintRow &row)
    {
        paySheet->append();
        paySheet->field("Nommer").setInteger(row.number);
        paySheet->field("Naam").setString(QString::fromLatin1(row.name));
        paySheet->field("Werkspan").setString(QString::fromUtf8(row.team));
        paySheet->field("Betaal").setString(QString::fromLatin1(row.paid));
        paySheet->field("BetaalGrp").setInteger(row.payGroup);
        paySheet->field("Hoev1").setFloat(10);
        paySheet->field("Tarief1").setMoney(rands("25.00"));
        paySheet->post();
    }

    void setCompany(const std::function<void(Table &)> &write)
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        write(*company);
        company->post();
    }

    void setRanges(const QString &firstTeam, const QString &lastTeam, int first, int last)
    {
        setCompany([&](Table &company) {
            company.field("BWspan").setString(firstTeam);
            company.field("EWspan").setString(lastTeam);
            company.field("BKlok").setInteger(first);
            company.field("EKlok").setInteger(last);
        });
    }

    void setEmployee(int number, const char *field, const QString &text)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
        master->edit();
        master->field(QString::fromLatin1(field)).setString(text);
        master->post();
    }

    void setSheet(int number, const char *field, const QString &text)
    {
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {number}));
        paySheet->edit();
        paySheet->field(QString::fromLatin1(field)).setString(text);
        paySheet->post();
    }

    // A field of the employee's pay-sheet row as the payslips print it.
    QString paySheetText(int number, const char *field)
    {
        DataModule &data = *fixture.data;
        for (Table *table : {&data.company, &data.accounts, &data.paySheet})
            table->open();
        EXPECT_TRUE(data.paySheet.locate({QStringLiteral("Nommer")}, {number}));
        return printedText(data.paySheet.field(QString::fromLatin1(field)));
    }

    // The three standard employees paid in team "Boord".
    void addStandardRows()
    {
        setRanges(QStringLiteral("A"), QStringLiteral("z"), 1, 9999);
        for (const FixtureEmployee &employee : PayrollFixture::standardEmployees())
            add({employee.number});
    }

    PositionedDocument prepare(PayslipKind kind, const PrintOptions &options = {})
    {
        return preparePayslips(*fixture.session, *fixture.data, kind, options);
    }

    QString pdfPath(const QString &name) const { return QDir(fixture.root.path()).filePath(name); }

    PayrollFixture fixture;
    std::unique_ptr<Table> paySheet;
};

} // namespace velder
