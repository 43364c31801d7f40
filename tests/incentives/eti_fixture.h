// A payroll for the ETI tests: the standard fixture's employees (1, 2 and 5),
// rows written straight into its tables, then the ETI form's views opened.
#pragma once

#include "incentives/etiform/eti_tables.h"
#include "platform/db/connection/query.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"

#include <gtest/gtest.h>
#include <optional>

namespace velder {

struct EtiFixture {
    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    std::optional<EtiTables> tables;

    // The views as the "Monthly ETI" entry opens them; rows written before are seen.
    void open() { tables.emplace(data); }

    // Writes one row: `values` by field name, as stored texts.
    void addRow(const QString &table, const QList<std::pair<QString, QString>> &values)
    {
        auto rows = fixture.openTable(table);
        rows->append();
        for (const auto &[field, value] : values)
            rows->field(field).setString(value);
        rows->post();
    }

    // The periods of tax year 2026, one per calendar month: 1 is March 2025,
    // 12 February 2026; the first `posted` of them posted.
    void setMonthlyPeriods(int posted)
    {
        Table &periods = data.periods;
        periods.open();
        periods.emptyTable();
        for (int number = 1; number <= 12; ++number) {
            const QDate begin = QDate(2025, 3, 1).addMonths(number - 1);
            appendPeriod(periods, number, begin, begin.addMonths(1).addDays(-1),
                         number <= posted ? QStringLiteral("JA") : QString());
        }
        periods.close();
    }

    void setEmployee(int number, const QString &field, const QString &value)
    {
        auto employees = fixture.openTable(QStringLiteral("AANSTEL"));
        ASSERT_TRUE(employees->findKey({number}));
        employees->edit();
        employees->field(field).setString(value);
        employees->post();
    }

    // One text per row of a query on the payroll (or another database), "-" for a null.
    QStringList lines(const QString &sql, DatabaseKind database = DatabaseKind::Payroll)
    {
        Query query(*fixture.databases);
        query.setDatabaseFolder(fixture.folderOf(database));
        query.setSql(sql);
        query.open();
        QStringList result;
        for (; !query.eof(); query.next()) {
            const QVariant value = query.value(QStringLiteral("v"));
            result.append(value.isNull() ? QStringLiteral("-") : value.toString());
        }
        return result;
    }
};

} // namespace velder
