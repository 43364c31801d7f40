// A small fortnightly payroll for the UI-19 runs and forms: periods 1 and 2 in
// March 2026, period 3 in April; the month map holds March 1-2 and April 3-3
// and nothing else.  Account 5 does not count for UIF; the UIF ceiling is 17712.00.
// Employee 1 was engaged on 2020-01-01 and dismissed on 2026-03-20 for
// "04 = Dismissed" with a second line; employee 2 has no employment record.
#pragma once

#include "payrolls/month_map_rows.h"
#include "returns/uif/ui19/ui19_run.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {

// Sets up a payroll whose figures the UI-19 tests can work out by hand, and gives them short ways
// to add rows, run and read back. Both public constructors end in setUp(), which edits accounts
// and company, adds the periods, fills the month map and adds the dismissal. A test then calls
// post(), add() or editRow(), next run(), and last lines() or employee(). The helpers open their
// tables anew, while run() uses the fixture's session and data and the month map kept open here.
inline const QString Dismissal =
    QStringLiteral("04 = Dismissed\r\n06 = Geen inkomste betaal vir die tydperk\r\nDerde reel");
// The same text as the second line of Dismissal, so the tests can build an expected reason from
// it.
inline const QString NoIncome = QStringLiteral("06 = Geen inkomste betaal vir die tydperk");

// A history row of period 1 unless given.
struct Posting {
    int account;
    const char *debit;
    const char *credit;
    // Last and with a default, so a posting in period 1 can be written as {1, "0", "15000.00"}.
    int period = 1;
};

// Works on a fixture of its own or on one borrowed from a harness, and reaches both through the
// same reference. A borrowed fixture must outlive this object.
class Ui19Payroll {
    // The fixture of a payroll made for this one alone.
    std::unique_ptr<PayrollFixture> own_;

public:
    Ui19Payroll() : Ui19Payroll(std::make_unique<PayrollFixture>()) {}
    // The rows go into a fixture another harness holds.
    explicit Ui19Payroll(PayrollFixture &shared) : fixture(shared) { setUp(); }

private:
    // own_ is declared before fixture and so is initialised first. The reference is taken from
    // own_, because the parameter is empty after the move.
    explicit Ui19Payroll(std::unique_ptr<PayrollFixture> own) : own_(std::move(own)), fixture(*own_)
    {
        setUp();
    }

    void setUp()
    {
        // A percentage of 0 keeps earnings on account 5 out of the remuneration subject to UIF.
        editRow(QStringLiteral("REKENING"), {"No", 5}, {{"WVF", 0.0}});
        editRow(QStringLiteral("REKENING"), {"No", 12},
                {{"Plafon", QVariant::fromValue(rands("17712.00"))}});
        // Must agree with the 14 days of the periods below, or a run throws over the pay
        // frequency.
        editRow(QStringLiteral("FIRMA"), {"FirmaNaam", firmName()},
                {{"BetaalPeriode", QStringLiteral("Twee Weekliks")}});
        const QDate periods[][2] = {{QDate(2026, 3, 1), QDate(2026, 3, 14)},
                                    {QDate(2026, 3, 15), QDate(2026, 3, 28)},
                                    {QDate(2026, 4, 1), QDate(2026, 4, 14)}};
        for (int number = 1; number <= 3; ++number)
            add(QStringLiteral("PERIODES"), {{"Periodenr", number},
                                             {"Begindatum", periods[number - 1][0]},
                                             {"Einddatum", periods[number - 1][1]}});
        fillEmptyMonthMap(*fixture.databases, fixture.payrollFolder);
        monthMap = fixture.openTable(MonthMapTable);
        // Record numbers count from 0 here: row 0 is March with periods 1 to 2, row 1 is April
        // with period 3 alone. The other ten months stay empty.
        for (const auto &[row, first, last] : {std::tuple{0, 1, 2}, std::tuple{1, 3, 3}}) {
            monthMap->setRecNo(row);
            monthMap->edit();
            monthMap->field("StartPer").setInteger(first);
            monthMap->field("EndPer").setInteger(last);
            monthMap->post();
        }
        add(QStringLiteral("Ontslag"), {{"Nommer", 1},
                                        {"Indiensdatum", QDate(2020, 1, 1)},
                                        {"Ontslagdatum", QDate(2026, 3, 20)},
                                        {"RedeVirOntslag", Dismissal}});
        // Starts as a non-contributor's reason, so a test can see whether the run changed it.
        editRow(QStringLiteral("AANSTEL"), {"Nommer", 1}, {{"UIFRedekode", NoIncome}});
    }

public:
    using Values = QList<std::pair<const char *, QVariant>>;

    void add(const QString &table, const Values &values)
    {
        auto rows = fixture.openTable(table);
        rows->append();
        write(*rows, values);
    }

    // Edits the row found by one key field. When none is found, the ASSERT leaves this method
    // without writing, but the calling test goes on unless it checks for the failure.
    void editRow(const QString &table, const std::pair<const char *, QVariant> &key,
                 const Values &values)
    {
        auto rows = fixture.openTable(table);
        ASSERT_TRUE(rows->locate({QString::fromLatin1(key.first)}, {key.second}));
        rows->edit();
        write(*rows, values);
    }

    // The creator record, made when the payroll has none.
    void editCreator(const Values &values)
    {
        auto creator = fixture.openTable(QStringLiteral("Skepper"));
        // The table holds one record at most: a second call edits the first one instead of adding
        // another.
        if (creator->recordCount() == 0)
            creator->append();
        else
            creator->edit();
        write(*creator, values);
    }

    // The key of the company's one row.
    QString firmName()
    {
        return fixture.openTable(QStringLiteral("FIRMA"))->field("FirmaNaam").asString();
    }

    // The amounts are given as text and stored as Money, so no rounding of a floating-point number
    // enters the sums.
    void post(int employee, const Posting &posting)
    {
        add(QStringLiteral("Trsaksie"), {{"Klok", employee},
                                         {"Periode", posting.period},
                                         {"Rekening", posting.account},
                                         {"Debiet", QVariant::fromValue(rands(posting.debit))},
                                         {"Krediet", QVariant::fromValue(rands(posting.credit))}});
    }

    // The range starts at employee 1, and last sets its end: "2" runs employees 1 and 2. The
    // employer's two fields are left empty.
    Ui19Result run(Ui19Member member, const QString &month = {}, bool moreThanOneMonth = false,
                   const QString &last = QStringLiteral("1"))
    {
        return runUi19(*fixture.session, *fixture.data, *monthMap, ui19Settings(member),
                       {month, QStringLiteral("1"), last, {}, {}}, moreThanOneMonth);
    }

    // Each line as "employee|year|month|remuneration|hours|contributor|reason".
    QStringList lines()
    {
        // Read in table order without sorting, so the tests check the order of writing too. Hours
        // go through QString::number, which drops trailing zeros: 160.0 reads as "160".
        QStringList read;
        auto schedule = fixture.openTable(ScheduleTable);
        for (schedule->first(); !schedule->eof(); schedule->next())
            read.append(QStringList{
                schedule->field("Pay_Nom").asString(), schedule->field("Year").asString(),
                schedule->field("Month").asString(),
                schedule->field("Renumeration").asMoney().toString(2),
                QString::number(schedule->field("Hours").asFloat()),
                schedule->field("Contributor").asString(), schedule->field("ReasonCode").asString()}
                            .join(u'|'));
        return read;
    }

    // Returns the open table standing on the employee, so the caller can read his fields straight
    // away. It uses EXPECT because an ASSERT cannot be used in a method that returns a value.
    std::unique_ptr<Table> employee(int number)
    {
        auto master = fixture.openTable(QStringLiteral("AANSTEL"));
        EXPECT_TRUE(master->locate({QStringLiteral("Nommer")}, {number}));
        return master;
    }

    // Writes the text unchecked, so that "0" or "agt" can be tried. Opening for writing empties
    // the file, so other settings in RESET.INI have to be written after this call.
    void writeHoursPerDay(const char *text)
    {
        QFile reset(QDir(fixture.payrollFolder).filePath(QStringLiteral("RESET.INI")));
        ASSERT_TRUE(reset.open(QIODevice::WriteOnly));
        reset.write(QByteArray("[RESET]\r\nDEELTAL=") + text + "\r\n");
    }

    // Bound in the constructor to *own_ or to the shared fixture; own_ stays null in the second
    // case.
    PayrollFixture &fixture;
    std::unique_ptr<Table> monthMap;

private:
    // Expects a row already in append or edit state, and posts it at the end.
    static void write(Table &row, const Values &values)
    {
        // The type of the value picks the setter, not the type of the field. That is why callers
        // write 0.0 or 99.0 for a float field, where a plain 0 would go to setInteger.
        for (const auto &[field, value] : values) {
            Field target = row.field(QString::fromLatin1(field));
            if (value.metaType() == QMetaType::fromType<Money>())
                target.setMoney(value.value<Money>());
            else if (value.typeId() == QMetaType::QDate)
                target.setDate(value.toDate());
            else if (value.typeId() == QMetaType::Double)
                target.setFloat(value.toDouble());
            else if (value.typeId() == QMetaType::Int)
                target.setInteger(value.toInt());
            else
                target.setString(value.toString());
        }
        row.post();
    }
};

} // namespace velder
