// A payroll whose pay sheet a test fills row by row: each row an earning on
// line 1 (one unit at the amount), optional deductions and its payment
// method, with the company rounding to the cent and every account counted
// as paid in money.
#pragma once

#include "platform/db/table/field.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <QList>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace velder {

struct SheetRow {
    int number;
    const char *method;
    const char *earning = "0";
    QList<std::pair<int, const char *>> deductions = {}; // deduction line 1..10, amount
    const char *paid = "Betaal";
    const char *team = "Boord";
};

class SummaryPayroll {
public:
    SummaryPayroll()
    {
        for (AccountSettings &account : fixture.session->accountSettings)
            account.paidInMoney = true;
        fixture.session->payrollName = PayrollFixture::PayrollName;
        setCompany("Afronding", QStringLiteral("01c"));
        paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    }

    void setCompany(const char *field, const QString &text)
    {
        editCompany([&](Field value) { value.setString(text); }, field);
    }
    void setCompany(const char *field, int number)
    {
        editCompany([&](Field value) { value.setInteger(number); }, field);
    }

    // Appends the row and leaves it current for more fields.
    void add(const SheetRow &row)
    {
        paySheet->append();
        paySheet->field("Nommer").setInteger(row.number);
        paySheet->field("Betaalmetode").setString(QString::fromLatin1(row.method));
        paySheet->field("Hoev1").setFloat(1);
        paySheet->field("Tarief1").setMoney(rands(row.earning));
        for (const auto &[line, amount] : row.deductions)
            paySheet->field(QStringLiteral("Bedrag%1").arg(line)).setMoney(rands(amount));
        paySheet->field("Betaal").setString(QString::fromLatin1(row.paid));
        paySheet->field("Werkspan").setString(QString::fromLatin1(row.team));
        paySheet->post();
    }

    void setRowText(int number, const char *field, const QString &text)
    {
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {number}));
        paySheet->edit();
        paySheet->field(QString::fromLatin1(field)).setString(text);
        paySheet->post();
    }

    void setRowMoney(int number, const char *field, const char *amount)
    {
        ASSERT_TRUE(paySheet->locate({QStringLiteral("Nommer")}, {number}));
        paySheet->edit();
        paySheet->field(QString::fromLatin1(field)).setMoney(rands(amount));
        paySheet->post();
    }

    Money stored(Table &table, const char *keyField, int key, const char *field)
    {
        EXPECT_TRUE(table.locate({QString::fromLatin1(keyField)}, {key}));
        return table.field(QString::fromLatin1(field)).asMoney();
    }

    PayrollFixture fixture;
    std::unique_ptr<Table> paySheet;

private:
    void editCompany(const std::function<void(Field)> &set, const char *field)
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        set(company->field(QString::fromLatin1(field)));
        company->post();
    }
};

} // namespace velder
