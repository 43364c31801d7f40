// The multi-dismissal tab: marking, "LYS" and "MULTI ONTSLAG", which closes
// the service periods, makes the masters inactive and deletes the pay
// sheets of every marked employee together, or changes nothing at all.
#include "capture/bulkcommands/multi_dismissal.h"
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_filter.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/error.h"
#include "support/table_lock.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Dismisses the marked employees of a small payroll and compares the stored tables before and
// after. A mark is the value 1 in BetaalGrp; list() filters the pay sheet to it, and dismissMarked
// then works on that filtered sheet after two confirmations. Each test builds its own
// MarkedPayroll, so no marks or dismissals carry over. Tests that expect no change take their
// snapshot after all marking and filtering, just before the call. The last test covers the
// commands that set and clear the marks themselves.
const QDate DismissedOn(2025, 3, 14);
const DismissalChoice Choice{DismissedOn, QStringLiteral("04 = Ontslaan"),
                             QStringLiteral("Misconduct")};

// Employees 1, 4 and 5 marked, each pay sheet with its clock card;
// employee 1 has an open service period, 4 and 5 none.
class MarkedPayroll {
public:
    // Adds to the base payroll what a dismissal has to move or close: a card number K1 to K5 on
    // each pay sheet, a mark for employee 1, and a service period for him with a start date but no
    // end date.
    MarkedPayroll()
    {
        for (int number = 1; number <= 5; ++number)
            payroll.store(
                number, {{"Magneetnr", QStringLiteral("K%1").arg(number).toLatin1().constData()}});
        payroll.store(1, {{"BetaalGrp", "1"}});
        auto periods = payroll.payroll.fixture.openTable(QStringLiteral("Ontslag"));
        periods->append();
        periods->field("Nommer").setInteger(1);
        periods->field("Indiensdatum").setDate(QDate(2020, 1, 6));
        periods->post();
        // The period was written through a separately opened table, so the payroll's own
        // dismissals table is refreshed to show the new row.
        payroll.data.dismissals.refresh();
    }

    // "LYS": the pay sheet filtered to the marked rows.
    void list() { applySpeedEntryFilter(payroll.data, {.payGroup = "1"}, payroll.prompt, nullptr); }

    // Answers are queued beforehand, so this must run before dismissMarked, and only where the
    // command gets as far as asking.
    void answerBothQuestions()
    {
        payroll.prompt.queueAnswer(Answer::Yes);
        payroll.prompt.queueAnswer(Answer::Yes);
    }

    // Every row of the service periods, the masters and the pay sheet.
    QStringList tables()
    {
        // The tables are opened anew here instead of read through payroll.data, so the filter set
        // by list() does not hide rows and the snapshot shows what is stored.
        QStringList rows;
        auto periods = payroll.payroll.fixture.openTable(QStringLiteral("Ontslag"));
        for (periods->first(); !periods->eof(); periods->next())
            rows.append(QStringList{"period", periods->field("Nommer").asString(),
                                    periods->field("Indiensdatum").asString(),
                                    periods->field("Ontslagdatum").asString(),
                                    periods->field("RedeVirOntslag").asString(),
                                    periods->field("EquityReason").asString()}
                            .join(u'|'));
        auto master = payroll.payroll.fixture.openTable(QStringLiteral("AANSTEL"));
        for (master->first(); !master->eof(); master->next())
            rows.append(QStringList{
                "master", master->field("Nommer").asString(), master->field("Aktief").asString(),
                master->field("Diensstatus").asString(), master->field("Magneetnr").asString()}
                            .join(u'|'));
        auto paySheet = payroll.payroll.fixture.openTable(QStringLiteral("BSTAAT"));
        for (paySheet->first(); !paySheet->eof(); paySheet->next())
            rows.append(QStringLiteral("pay sheet|") + paySheet->field("Nommer").asString());
        return rows;
    }

    SpeedEntryPayroll payroll;
};

TEST(MultiDismissal, DismissesEveryMarkedEmployee)
{
    MarkedPayroll marked;
    marked.list();
    marked.answerBothQuestions();
    // The result is the number of employees dismissed, here 1, 4 and 5.
    EXPECT_EQ(dismissMarked(marked.payroll.data, Choice, nullptr), 3);
    const QString period = QStringLiteral("|2025-03-14|04 = Ontslaan|Misconduct");
    // Employee 1's open period is closed and keeps its start date, while 4 and 5 get a new period
    // with an empty start. The card number moves to the master as the pay sheet goes: K1, K4 and
    // K5 appear there, but 2 and 3 keep theirs on the pay sheet and an empty one on the master.
    EXPECT_EQ(
        marked.tables(),
        (QStringList{"period|1|2020-01-06" + period, "period|4|" + period, "period|5|" + period,
                     "master|1|Onaktief|04 = Ontslaan|K1", "master|2|Aktief||", "master|3|Aktief||",
                     "master|4|Onaktief|04 = Ontslaan|K4", "master|5|Onaktief|04 = Ontslaan|K5",
                     "pay sheet|2", "pay sheet|3"}));
}

TEST(MultiDismissal, NobodyMarkedChangesNothing)
{
    MarkedPayroll marked;
    // Clears the marks of all three marked employees, so the filter on pay group 1 finds no row
    // and the count must be 0 even with both questions answered Yes.
    for (int number : {1, 4, 5})
        marked.payroll.store(number, {{"BetaalGrp", ""}});
    marked.list();
    const QStringList before = marked.tables();
    marked.answerBothQuestions();
    EXPECT_EQ(dismissMarked(marked.payroll.data, Choice, nullptr), 0);
    EXPECT_EQ(marked.tables(), before);
}

TEST(MultiDismissal, AMissingReasonOrARefusalChangesNothing)
{
    const struct {
        const char *name;
        DismissalChoice choice;
        int accessLevel;
        bool lockThird; // the third pay sheet cannot be deleted
        QString shown;
    } cases[] = {
        {"no service status",
         {DismissedOn, {}, "Misconduct"},
         5,
         false,
         "DIENSSTATUS is nie ingevul nie!"},
        {"no equity reason",
         {DismissedOn, "04 = Ontslaan", {}},
         5,
         false,
         "REDEKODE is nie ingevul nie!"},
        {"access level 1", Choice, 1, false, "Ongemagtigde operasie - te lae wagwoord"},
        {"the third fails", Choice, 5, true, "BSTAAT is locked"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MarkedPayroll marked;
        marked.payroll.session.accessLevel = c.accessLevel;
        // Only deleting employee 5's pay sheet fails, so 1 and 4 can be processed without error;
        // the snapshot must still match, which means their changes are undone too.
        if (c.lockThird)
            lockTable(marked.payroll.payroll.fixture, "DELETE", "BSTAAT", "OLD.Nommer = 5");
        marked.list();
        const QStringList before = marked.tables();
        // With a reason missing the command refuses before it asks anything, so no answers are
        // queued for those cases.
        const bool asks = !c.choice.uifReason.isEmpty() && !c.choice.equityReason.isEmpty();
        if (asks)
            marked.answerBothQuestions();
        try {
            dismissMarked(marked.payroll.data, c.choice, nullptr);
            // The refusal must be the only text shown, so access level 1 is turned down before the
            // first question. The locked case has to throw: if it returned normally, the texts
            // would not equal the lock message.
            EXPECT_EQ(marked.payroll.prompt.texts(), QStringList{c.shown});
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(c.shown)) << error.message().toStdString();
        }
        EXPECT_EQ(marked.tables(), before);
    }
}

TEST(MultiDismissal, ResetClearsEveryMarkAndSelectAllMarksTheFiltered)
{
    MarkedPayroll marked;
    applySpeedEntryFilter(marked.payroll.data, {.workGroup = "A"}, marked.payroll.prompt, nullptr);
    marked.payroll.prompt.queueAnswer(Answer::Yes);
    // The filter is on work group A, yet all five marks must be empty afterwards, including that
    // of employee 5, who belongs to O'Brien. The reset also lifts the filter, so all five rows
    // show again.
    ASSERT_TRUE(clearDismissalMarks(marked.payroll.data, nullptr));
    EXPECT_EQ(marked.payroll.stored("BetaalGrp"), (QList<QString>{"", "", "", "", ""}));
    EXPECT_EQ(marked.payroll.shownNumbers(), (QList<int>{1, 2, 3, 4, 5}));

    // The apostrophe in the group name has to survive being put into the filter. Only 2 and 5 are
    // in this group, so only they get the mark and the others stay empty.
    applySpeedEntryFilter(marked.payroll.data, {.workGroup = "O'Brien"}, marked.payroll.prompt,
                          nullptr);
    marked.payroll.prompt.queueAnswer(Answer::Yes);
    ASSERT_TRUE(markAllForDismissal(marked.payroll.data, nullptr));
    EXPECT_EQ(marked.payroll.stored("BetaalGrp"), (QList<QString>{"", "1", "", "", "1"}));
}

} // namespace
} // namespace velder
