// The clock payroll (clock_support.h) opened for the older window: the period
// 1 to 31 March 2024 (day labels "1F" on the 1st, "2M" on the 4th), its own
// view of "register2" under the pay sheet, the settings at their defaults but
// MINURE 5, and the commands' `OlderClock`.
#pragma once

#include "attendance/older/older_clock.h"
#include "attendance/older/older_register.h"
#include "attendance/open_clock_support.h"

namespace velder {

inline QDate March(int day)
{
    return QDate(2024, 3, day);
}

class OlderClockFixture {
public:
    OlderClockFixture()
    {
        settings.set(QStringLiteral("MINURE"), QStringLiteral("5"));
        olderRegister.setDatabaseFolder(clock.payroll.fixture.payrollFolder);
        olderRegister.setIndexName(QStringLiteral("No"));
        olderRegister.setMasterSource(&clock.data.paySheet, {QStringLiteral("Nommer")},
                                      {QStringLiteral("No")});
        installOlderRegisterFields(olderRegister);
        olderRegister.open();
    }

    void addPunch(const QDate &date, const char *time, const char *clockNumber, const char *status)
    {
        Table &punches = clock.life.clockDetailsView;
        punches.append();
        punches.field("Datum").setDate(date);
        punches.field("Tyd").setTime(QTime::fromString(QString::fromLatin1(time), "HH:mm"));
        punches.field("Magneetnr").setString(QString::fromLatin1(clockNumber));
        punches.field("Status").setString(QString::fromLatin1(status));
        punches.post();
    }

    // "dd HH:mm" of the punches in their order.
    QStringList punchTimes()
    {
        QStringList times;
        Table &punches = clock.life.clockDetailsView;
        for (punches.first(); !punches.eof(); punches.next())
            times.append(punches.field("Datum").asDate().toString("dd") + ' ' +
                         punches.field("Tyd").asTime().toString("HH:mm"));
        return times;
    }

    // The employee's day rows of `day` (of March 2024): "In0-Out0|In1-Out1.."
    // as "dd HH:mm", then its `Ure`.
    QString dayRow(int number, int day)
    {
        clock.goTo(number);
        if (!olderRegister.locate({QStringLiteral("Date")}, {QDate(2024, 3, day)}))
            return QStringLiteral("no row");
        QStringList pairs;
        const auto text = [this](const QString &field) {
            const QDateTime at = olderRegister.field(field).asDateTime();
            return at.isValid() ? at.toString("dd HH:mm") : QString();
        };
        for (int pair = 0; pair < OlderTimePairs; ++pair) {
            const QString in = text(QStringLiteral("In%1").arg(pair));
            const QString out = text(QStringLiteral("Out%1").arg(pair));
            if (!in.isEmpty() || !out.isEmpty())
                pairs.append(in + '-' + out);
        }
        return pairs.join('|') + QStringLiteral(" = ") +
               QString::number(olderRegister.field("Ure").asFloat(), 'f', 4);
    }

    // Every row of a table, every field.
    QVector<QVariantList> allRows(const QString &table,
                                  DatabaseKind database = DatabaseKind::Payroll)
    {
        Table rows(clock.payroll.session.databases, table, database);
        rows.setDatabaseFolder(database == DatabaseKind::DataRoot
                                   ? clock.payroll.fixture.dataRoot
                                   : clock.payroll.fixture.payrollFolder);
        rows.open();
        QStringList fields;
        for (const FieldDef &field : rows.definition().fields)
            fields.append(field.name);
        return rows.valuesOfRows(fields);
    }

    int rowsIn(const QString &table)
    {
        return clock.payroll.fixture.openTable(table)->recordCount();
    }

    double cell(int number, const char *field)
    {
        clock.goTo(number);
        return clock.data.paySheet.field(QString::fromLatin1(field)).asFloat();
    }

    OpenClock clock;
    ScriptedPrompt &prompt = clock.prompt;
    ClockSettings settings;
    Table olderRegister{clock.payroll.session.databases, QStringLiteral("register2")};
    OlderClock older{clock.data,         clock.life.clockDetailsView,
                     olderRegister,      QDate(2024, 3, 1),
                     QDate(2024, 3, 31), settings,
                     settings,           pinnedFormats()};
};

} // namespace velder
