// A payroll for the equity tests: the standard fixture (whose employees have
// no designation, so no report counts them) and employees written with the
// fields a test names, texts as typed, "True"/"False" for the flags (empty:
// never set), dates as yyyy-MM-dd.
#pragma once

#include "support/payroll_fixture.h"

#include <QDate>
#include <map>

namespace velder {

using EquityFields = std::map<QString, QString>;

struct EquityPayroll {
    PayrollFixture fixture;
    DataModule &data = *fixture.data;

    // Employee `number` with every equity flag false unless `fields` sets it.
    void addEmployee(int number, const EquityFields &fields)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        master->append();
        master->field("Nommer").setInteger(number);
        for (const char *flag :
             {"Permanent", "Disabled", "Equity", "Recruited", "Promoted", "Terminated", "Trained"})
            master->field(flag).setBool(false);
        for (const auto &[name, value] : fields) {
            const Field field = master->field(name);
            if (value.isEmpty())
                field.clear();
            else if (field.type() == FieldType::Logical)
                field.setBool(value == QLatin1String("True"));
            else if (field.type() == FieldType::Date)
                field.setDate(QDate::fromString(value, Qt::ISODate));
            else
                field.setString(value);
        }
        master->post();
    }

    // Leaves only the employees a test adds.
    void removeStandardEmployees() { fixture.openTable(QStringLiteral("AANSTEL"))->emptyTable(); }

    // A row of his employment history; an invalid date is left empty.
    void addHistory(int number, const QDate &engaged, const QDate &dismissed = {},
                    const QString &reason = {})
    {
        auto history = fixture.openTable(QStringLiteral("Ontslag"));
        history->append();
        history->field("Nommer").setInteger(number);
        history->field("Indiensdatum").setDate(engaged);
        history->field("Ontslagdatum").setDate(dismissed);
        history->field("EquityReason").setString(reason);
        history->post();
    }
};

} // namespace velder
