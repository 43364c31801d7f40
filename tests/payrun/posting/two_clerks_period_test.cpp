// Two clerks on one payroll, each in a process of his own, on the SQLite files
// and on a database server alike: whatever the other clerk's step does to the
// period the pay sheets count for (updates it again after it was set back,
// sets the current period) or to the payroll (restores an archive of an
// earlier period or of the same one), hours typed before it are refused with
// the typing kept and the reason said, and stored again they land in the
// period the pay sheets count for now.
#include "payrolls/backup/payroll_archive.h"
#include "payrun/posting/two_clerks_support.h"
#include "setup/periods/pay_periods.h"

#include <QDir>

namespace velder {
namespace {

class TwoClerksPeriodTest;

// The other clerk's step, what happened before the clerk shows his pay sheet,
// the refusal of hours typed before the step ("%1" the employee; none: the
// restore's, which differs by backend), and the company's current period
// after it.
struct PeriodMove {
    const char *name;
    void (TwoClerksPeriodTest::*before)(Clerk &);
    bool (TwoClerksPeriodTest::*meanwhile)(Clerk &);
    const char *refusal;
    int period;
};

// A failure names the case.
std::ostream &operator<<(std::ostream &out, const PeriodMove &move)
{
    return out << move.name;
}

class TwoClerksPeriodTest : public TwoClerksTest, public ::testing::WithParamInterface<PeriodMove> {
public:
    // What happened before the clerk shows his pay sheet, on connections that
    // are gone before the other clerk's process starts.
    void beforehand(const std::function<void(Clerk &)> &step)
    {
        Clerk clerk(fixture);
        step(clerk);
    }

    // The update; then period 1 set back by hand and its pay sheets processed
    // again, so that the update may post it a second time.
    void updateAndSetBack(Clerk &clerk)
    {
        clerk.prompt.queueAnswer(Answer::Yes);
        ASSERT_TRUE(updateKilledPayroll(*clerk.data));
        setCurrent(clerk, 1);
        recordPaySheetsProcessed(*clerk.data);
    }

    // The second update of period 1: its last warning and the question
    // whether to post a posted period again agreed to.
    bool updateAgain(Clerk &clerk)
    {
        clerk.prompt.queueAnswer(Answer::Yes);
        clerk.prompt.queueAnswer(Answer::Yes);
        return updateKilledPayroll(*clerk.data);
    }

    void addPeriodTwo(Clerk &clerk)
    {
        clerk.data->periods.open();
        appendPeriod(clerk.data->periods, 2, QDate(2025, 4, 1), QDate(2025, 4, 30), OpenPeriodMark);
    }

    // "Set Current Period", as the pay periods' window does it.
    static bool setCurrent(Clerk &clerk, int period)
    {
        DataModule &data = *clerk.data;
        data.periods.open();
        data.company.open();
        data.company.first();
        setCurrentPeriod(*clerk.databases, data.periods, data.company, period);
        return true;
    }

    bool setPeriodTwo(Clerk &clerk) { return setCurrent(clerk, 2); }

    void archive(Clerk &clerk) { writePayrollArchive(*clerk.databases, place, archivePath); }

    void archiveAndUpdate(Clerk &clerk)
    {
        archive(clerk);
        clerk.prompt.queueAnswer(Answer::Yes);
        ASSERT_TRUE(updateKilledPayroll(*clerk.data));
    }

    bool restore(Clerk &clerk)
    {
        restorePayrollArchive(*clerk.databases, place, archivePath);
        return true;
    }

    // What a store into the restored payroll is told: on the files the
    // connection finds its file replaced.
    QString restoredRefusal() const
    {
        return onServer()
                   ? QStringLiteral("Employee %1: the payroll was restored meanwhile and the pay "
                                    "sheet now holds period 1; nothing of this record was stored. "
                                    "What you typed is still there: store it again to enter it in "
                                    "period 1.")
                   : QStringLiteral("The payroll was replaced (restored) on another computer "
                                    "since it was opened here; nothing was saved. Close the "
                                    "payroll and open it again.");
    }

    // Hours in two cells of a pay sheet, one empty, typed before the other
    // clerk's step and stored after it: refused with `refusal` and the typing
    // kept, nothing stored; stored again (on the files, where the payroll was
    // replaced, once it is opened again), they land in the pay sheet of the
    // company's current period `period`, nothing of them in a posted copy.
    void typeAroundAnotherStep(const std::function<bool(Clerk &)> &step, const QString &refusal,
                               int period)
    {
        const int number = KilledPayrollSize / 2;
        const pid_t child = inChild([this, step] {
            await(toChild[0]); // the clerk's hours are typed
            Clerk other(fixture);
            return step(other);
        });
        ASSERT_GT(child, 0);
        const auto typed = [&](Table &sheet) {
            ASSERT_TRUE(sheet.locate({QStringLiteral("Nommer")}, {number}));
            sheet.edit();
            sheet.field("Hoev1").setFloat(33);
            sheet.field("Hoev2").setFloat(33);
        };
        auto clerk = std::make_unique<Clerk>(fixture);
        clerk->data->paySheet.open();
        ASSERT_NO_FATAL_FAILURE(typed(clerk->data->paySheet));
        signal(toChild[1]);
        ASSERT_EQ(exitCode(child), 0) << "the other clerk's step failed";
        Table *sheet = &clerk->data->paySheet;
        try {
            sheet->post();
            ADD_FAILURE() << "hours typed before the other clerk's step were stored";
        } catch (const Error &refused) {
            EXPECT_EQ(refused.message(),
                      QString(refusal).replace(QStringLiteral("%1"), QString::number(number)));
        }
        EXPECT_EQ(sheet->state(), DatasetState::Edit);
        EXPECT_EQ(sheet->field("Hoev2").asFloat(), 33);
        fixture.databases = fixture.openDatabases();
        const auto stored = [&](const char *sheets) {
            return tableRows(fixture, QString::fromLatin1(sheets), QStringLiteral("COUNT(*)"),
                             QStringLiteral("WHERE Hoev2 = 33"));
        };
        EXPECT_EQ(stored("BSTAAT"), QStringList{"0"});

        if (!refusal.startsWith(QStringLiteral("Employee"))) {
            clerk = std::make_unique<Clerk>(fixture);
            sheet = &clerk->data->paySheet;
            sheet->open();
            ASSERT_NO_FATAL_FAILURE(typed(*sheet));
        }
        sheet->post();
        EXPECT_EQ(tableRows(fixture, QStringLiteral("BSTAAT"), QStringLiteral("Nommer"),
                            QStringLiteral("WHERE Hoev2 = 33")),
                  QStringList{QString::number(number)});
        EXPECT_EQ(tableRows(fixture, QStringLiteral("FIRMA"), QStringLiteral("Periode")),
                  QStringList{QString::number(period)});
        EXPECT_EQ(stored("Bstaat1"), QStringList{"0"});
    }

    PayrollPlace place{fixture.dataRoot, PayrollFixture::PayrollName};
    QString archivePath =
        QDir(fixture.programFolder).filePath(PayrollFixture::PayrollName + QStringLiteral(".ZIP"));
};

TEST_P(TwoClerksPeriodTest, HoursTypedBeforeItAreRefusedAndLandWhereThePaySheetsNowCount)
{
    const PeriodMove &move = GetParam();
    ASSERT_NO_FATAL_FAILURE(beforehand([&](Clerk &clerk) { (this->*move.before)(clerk); }));
    ASSERT_NO_FATAL_FAILURE(typeAroundAnotherStep(
        [&](Clerk &other) { return (this->*move.meanwhile)(other); },
        move.refusal ? QString::fromLatin1(move.refusal) : restoredRefusal(), move.period));
}

const char *const UpdatedRefusal =
    "Employee %1: the period was updated meanwhile and the pay sheet now holds period 2; nothing "
    "of this record was stored. What you typed is still there: store it again to enter it in "
    "period 2.";

INSTANTIATE_TEST_SUITE_P(
    Moves, TwoClerksPeriodTest,
    ::testing::Values(
        PeriodMove{"SetBackAndUpdatedAgain", &TwoClerksPeriodTest::updateAndSetBack,
                   &TwoClerksPeriodTest::updateAgain, UpdatedRefusal, 2},
        PeriodMove{"CurrentPeriodSet", &TwoClerksPeriodTest::addPeriodTwo,
                   &TwoClerksPeriodTest::setPeriodTwo,
                   "Employee %1: the current period was set to 2 meanwhile; nothing of this "
                   "record was stored. What you typed is still there: store it again to enter it "
                   "in period 2.",
                   2},
        PeriodMove{"EarlierPeriodRestored", &TwoClerksPeriodTest::archiveAndUpdate,
                   &TwoClerksPeriodTest::restore, nullptr, 1},
        PeriodMove{"SamePeriodRestored", &TwoClerksPeriodTest::archive,
                   &TwoClerksPeriodTest::restore, nullptr, 1}),
    [](const ::testing::TestParamInfo<PeriodMove> &info) { return info.param.name; });

} // namespace
} // namespace velder
