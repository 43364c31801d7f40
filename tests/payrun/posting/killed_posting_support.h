// Shared by the kill tests of the period update and by the two clerks' tests:
// a payroll of 300 paid employees, the figures only a whole update gives, the
// update of its period, a progress that kills its process at a chosen step,
// and the session a child process builds on connections of its own.
#pragma once

#include "payrun/posting/period_update.h"
#include "payrun/posting_support.h"
#include "platform/db/transactions/transaction.h"

#include <csignal>
#include <optional>

namespace velder {

inline constexpr int KilledPayrollSize = 300;

// 300 paid employees, each with a wage, PAYE, a loan deduction on line 4
// (balance 1000.00) and a leave increment, in period 1 of March 2025, processed.
inline void fillKilledPayroll(PayrollFixture &fixture)
{
    Transaction transaction(*fixture.databases);
    setCompanyPeriodDates(fixture, QDate(2025, 3, 1), QDate(2025, 3, 31));
    auto periods = fixture.openTable(QStringLiteral("PERIODES"));
    appendPeriod(*periods, 1, QDate(2025, 3, 1), QDate(2025, 3, 31), QStringLiteral("NEE"));
    auto master = fixture.openTable(QStringLiteral("AANSTEL"));
    auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
    for (int number = 1; number <= KilledPayrollSize; ++number) {
        if (!master->locate({QStringLiteral("Nommer")}, {number})) {
            master->append();
            master->field("Nommer").setInteger(number);
            master->post();
        }
        paySheet->append();
        paySheet->field("Nommer").setInteger(number);
        paySheet->field("Betaal").setString(QStringLiteral("Betaal"));
        paySheet->field("Hoev1").setFloat(20);
        paySheet->field("Tarief1").setMoney(rands("250.00"));
        paySheet->field("Bedrag1").setMoney(rands("300.00"));
        paySheet->field("Bedrag4").setMoney(rands("100.00"));
        paySheet->field("Bal2").setMoney(rands("1000.00"));
        paySheet->field("Verlofink").setFloat(1.25);
        paySheet->post();
    }
    transaction.commit();
    recordPaySheetsProcessed(fixture);
}

// Counts and flags that only a whole update gives: the posting's rows, and
// every pay sheet reset (line 1's hours gone, line 4's instalment 0 and its
// balance back at 1000.00).
inline QStringList postedState(PayrollFixture &fixture)
{
    const QString count = QStringLiteral("COUNT(*)");
    const auto rows = [&](const char *table, const QString &columns, const char *where = "") {
        return tableRows(fixture, QString::fromLatin1(table), columns, QString::fromLatin1(where));
    };
    return rows("PERIODES", "Periodenr, Opdateer") + rows("FIRMA", "Periode") +
           rows("Trsaksie", count) + rows("SKULD2", count) + rows("LEAVE", count) +
           rows("Bstaat1", count) +
           rows("BSTAAT", count, "WHERE Hoev1 = 0 AND Bedrag4 = 0 AND Bal2 = 10000000") +
           rows("EMP_Detail", "Code");
}

inline const QStringList WhollyUpdated = {"1|JA", "2|NEE", "2",   "900", "600", "300",
                                          "300",  "300",   "SDL", "UIF", "PAYE"};

inline const EmpMonthHandOver KilledPayrollHandOver{
    {rands("58.00"), rands("40.00"), rands("900.00")},
    QStringLiteral("2026"),
    QStringLiteral("Mar"),
    QDate(2025, 3, 31)};

// The update command on the payroll, its month's figures given and its
// warning accepted; its questions are the session's prompt's.
inline bool updateKilledPayroll(DataModule &data)
{
    data.session().clock = [] { return QDateTime(QDate(2025, 3, 31), QTime(17, 0)); };
    return updatePeriod(data, {[] { return std::optional(KilledPayrollHandOver); },
                               [](const PeriodWarning &) { return true; }});
}

// A session of a process of its own on the fixture's payroll, as its user.
inline void signInToFixture(Session &session, const PayrollFixture &fixture)
{
    session.programFolder = fixture.programFolder;
    session.payrollFolder = fixture.payrollFolder;
    session.dataRoot = fixture.dataRoot;
    session.accessLevel = 5;
    session.Gebruiker = PayrollFixture::UserName;
    session.payrollName = PayrollFixture::PayrollName;
}

class KillingProgress : public Progress {
public:
    explicit KillingProgress(std::optional<int> killAt) : killAt_(killAt) {}
    void setMaximum(int) override {}
    void setLabel(const QString &) override {}
    void step() override
    {
        if (++steps_ == killAt_)
            std::raise(SIGKILL);
    }

private:
    std::optional<int> killAt_;
    int steps_ = 0;
};

} // namespace velder
