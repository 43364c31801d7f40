// Posting the open period's bundles into the pay sheets and the employee file.
#include "capture/piecework/bundles/bundle_posting.h"

#include "platform/error.h"
#include "support/table_lock.h"

#include "capture/piecework/bundle_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

const QString Posted = QStringLiteral("Posted to the paysheets.");

struct PostedLine {
    int worker;
    double qty;
    const char *tariff;
    const char *subTotal; // nullptr: never recalculated
    double hours = 0;
};

struct BundlePosting {
    BundlePosting()
    {
        Table &company = data.company;
        company.first();
        company.edit();
        company.field("Periode").setInteger(5);
        company.post();
        employees = bundles.fixture.openTable(QStringLiteral("AANSTEL"));
    }

    void addActivity(const QString &name, int account)
    {
        Table &activities = data.costingActivities;
        activities.append();
        activities.field("Activity").setString(name);
        activities.field("Account").setInteger(account);
        activities.post();
    }

    // A pay-sheet row and its employee with piecework hours from before.
    void addWorker(int number, double hoursBefore = 0)
    {
        bundles.addPaySheetRow(number, QStringLiteral("Worker %1").arg(number),
                               QStringLiteral("Boord"), true);
        employees->append();
        employees->field("Nommer").setInteger(number);
        employees->field("Verlofbegin").setFloat(hoursBefore);
        employees->post();
    }

    void addBundle(qint64 number, qint64 period, const QString &activity,
                   const QList<PostedLine> &lines, bool posted = false)
    {
        bundles.addBundle(number, [&](Table &bundle) {
            bundle.field("Period").setInteger(period);
            bundle.field("Activity").setString(activity);
            bundle.field("Posted").setBool(posted);
        });
        Table &table = data.pieceworkBundleLines;
        for (const PostedLine &line : lines) {
            table.append();
            table.field("BundleNo").setInteger(number);
            table.field("WorkerNo").setInteger(line.worker);
            table.field("AdjQty").setFloat(line.qty);
            table.field("AdjTariff").setMoney(rands(line.tariff));
            if (line.subTotal)
                table.field("SubTot").setMoney(rands(line.subTotal));
            table.field("HrsWorked").setFloat(line.hours);
            table.post();
        }
    }

    // Sets lines of a worker's pay-sheet row before the posting.
    void setLines(int worker, const QList<std::tuple<int, double, const char *>> &lines)
    {
        Table &paySheet = *bundles.paySheet;
        ASSERT_TRUE(paySheet.locate({"Nommer"}, {worker}));
        paySheet.edit();
        for (const auto &[line, qty, tariff] : lines) {
            paySheet.field(QStringLiteral("Hoev%1").arg(line)).setFloat(qty);
            paySheet.field(QStringLiteral("Tarief%1").arg(line)).setMoney(rands(tariff));
        }
        paySheet.post();
    }

    void post(const std::vector<Answer> &answers = {Answer::Yes, Answer::Yes})
    {
        for (Answer answer : answers)
            bundles.prompt.queueAnswer(answer);
        for (Table *table : {&data.paySheet, &data.employees}) {
            if (!table->isActive())
                table->open();
            table->refresh();
        }
        postAllBundles(bundles.prompt, data);
    }

    // "<Hoev> @ <Tarief>" of the worker's line.
    std::string line(int worker, int line)
    {
        Table &paySheet = data.paySheet;
        paySheet.refresh();
        if (!paySheet.locate({"Nommer"}, {worker}))
            return "no row";
        return (paySheet.field(QStringLiteral("Hoev%1").arg(line)).asString() + " @ " +
                paySheet.field(QStringLiteral("Tarief%1").arg(line)).asString())
            .toStdString();
    }

    double hours(int worker)
    {
        employees->refresh();
        EXPECT_TRUE(employees->locate({"Nommer"}, {worker}));
        return employees->field("Verlofbegin").asFloat();
    }

    // "<No>:<Posted>" of every bundle.
    std::string postedFlags()
    {
        const auto all = bundles.fixture.openTable(QStringLiteral("PWMain"));
        Table &table = *all;
        QStringList flags;
        for (table.first(); !table.eof(); table.next())
            flags << table.field("No").asString() + ":" +
                         (table.field("Posted").asBool() ? "Y" : "N");
        return flags.join(u' ').toStdString();
    }

    BundleFixture bundles;
    DataModule &data = bundles.data;
    std::unique_ptr<Table> employees;
};

// Worker 12 in two bundles on the one activity of line 3; worker 13 in one;
// worker 15's quantities add up to nothing; worker 16 works on line 2 only;
// worker 14 has no piecework.  Bundle 3 belongs to the period before.
struct PostingOneActivityPerLine : BundlePosting {
    PostingOneActivityPerLine()
    {
        addActivity(QStringLiteral("Pick"), 3);
        addActivity(QStringLiteral("Prune"), 2);
        addWorker(12, 5);
        addWorker(13);
        addWorker(14, 5);
        addWorker(15);
        addWorker(16);
        setLines(16, {{1, 3, "100.00"}, {3, 2, "7.00"}, {10, 1, "50.00"}});
        addBundle(
            1, 5, QStringLiteral("Pick"),
            {{12, 10, "2.00", "20.00", 8}, {13, 3, "1.50", "4.00", 2}, {15, 0, "1.00", "5.00"}});
        addBundle(2, 5, QStringLiteral("Pick"),
                  {{12, 2, "4.50", "9.00", 6}, {15, 0, "1.00", "5.00"}});
        addBundle(3, 4, QStringLiteral("Pick"), {{12, 100, "9.00", "900.00", 40}});
        addBundle(4, 5, QStringLiteral("Prune"), {{16, 4, "2.50", "10.00", 3}});
    }
};

TEST(BundlePosting, SumsTheOpenPeriodPerWorkerAndLineAndRewritesTheHours)
{
    PostingOneActivityPerLine t;
    t.post();
    EXPECT_EQ(t.line(12, 3), "12 @ 2.4167"); // 29.00 over 12
    EXPECT_EQ(t.line(13, 3), "3 @ 1.50");    // one line: its own tariff
    EXPECT_EQ(t.line(15, 3), "0 @ 0.00");    // no quantity: no rate
    EXPECT_EQ(t.line(14, 3), " @ ");
    EXPECT_EQ(t.line(16, 2), "4 @ 2.50");
    for (const auto &[lineNo, kept] :
         {std::pair{1, "3 @ 100.00"}, {3, "2 @ 7.00"}, {4, " @ "}, {10, "1 @ 50.00"}})
        EXPECT_EQ(t.line(16, lineNo), kept) << lineNo;
    EXPECT_EQ(t.hours(12), 14);
    EXPECT_EQ(t.hours(14), 0);
    EXPECT_EQ(t.hours(16), 3);
    EXPECT_EQ(t.postedFlags(), "1:Y 2:Y 3:N 4:Y");
    EXPECT_EQ(t.bundles.prompt.texts().last(), Posted);
    EXPECT_FALSE(t.data.pieceworkBundles.filtered());

    t.post(); // again, without a new bundle
    EXPECT_EQ(t.line(12, 3), "12 @ 2.4167");
    EXPECT_EQ(t.hours(12), 14);
    EXPECT_EQ(t.postedFlags(), "1:Y 2:Y 3:N 4:Y");
}

TEST(BundlePosting, ARefusalChangesNothing)
{
    const struct {
        const char *what;
        std::vector<Answer> answers;
        std::function<void(BundlePosting &)> arrange;
        QString shown;
    } cases[] = {
        {"no to the first question", {Answer::No}, {}, {}},
        {"no to the last warning", {Answer::Yes, Answer::No}, {}, {}},
        {"a line never recalculated",
         {Answer::Yes},
         [](BundlePosting &test) {
             test.addBundle(9, 5, QStringLiteral("Pick"),
                            {{13, 1, "1.00", "1.00"}, {14, 1, "1.00", nullptr}});
         },
         QStringLiteral("Bundle 9 contains workers with no Qty. Please fix first.")},
    };
    for (const auto &c : cases) {
        PostingOneActivityPerLine test;
        if (c.arrange)
            c.arrange(test);
        const std::string flags = test.postedFlags();
        test.post(c.answers);
        EXPECT_EQ(test.line(12, 3), " @ ") << c.what;
        EXPECT_EQ(test.hours(12), 5) << c.what;
        EXPECT_EQ(test.postedFlags(), flags) << c.what;
        EXPECT_EQ(test.bundles.prompt.questionsNotDefaultingToNo(), QStringList()) << c.what;
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(test.bundles.prompt.texts().last(), c.shown);
            EXPECT_TRUE(test.data.pieceworkBundles.filtered()); // the period's unposted bundles
        }
    }
}

TEST(BundlePosting, AFailureAtTheThirdPaySheetRowWrittenLeavesAllThreeTablesAsTheyWere)
{
    PostingOneActivityPerLine t;
    lockTable(t.bundles.fixture, QStringLiteral("UPDATE"), QStringLiteral("BSTAAT"),
              QStringLiteral("NEW.Nommer = 15"));
    EXPECT_THROW(t.post(), Error);
    EXPECT_EQ(t.line(12, 3), " @ ");
    EXPECT_EQ(t.line(13, 3), " @ ");
    EXPECT_EQ(t.hours(12), 5);
    EXPECT_EQ(t.postedFlags(), "1:N 2:N 3:N 4:N");
    EXPECT_FALSE(t.data.pieceworkBundles.filtered());
}

// Two activities share line 4: the line becomes one amount.
TEST(BundlePosting, ALineSharedByActivitiesCarriesItsAmountAtQuantityOne)
{
    BundlePosting t;
    t.addActivity(QStringLiteral("Apples"), 4);
    t.addActivity(QStringLiteral("Pears"), 4);
    for (int worker : {12, 13, 14})
        t.addWorker(worker);
    t.setLines(12, {{4, 7, "9.00"}});
    t.setLines(13, {{4, 2, "10.00"}});
    t.addBundle(1, 5, QStringLiteral("Apples"), {{12, 10, "2.00", "20.00"}});
    t.addBundle(2, 5, QStringLiteral("Pears"), {{12, 5, "3.00", "15.00"}});
    t.post();
    EXPECT_EQ(t.line(12, 4), "1 @ 35.00"); // not the 63.00 from before
    EXPECT_EQ(t.line(13, 4), "1 @ 20.00");
    EXPECT_EQ(t.line(14, 4), "1 @ 0.00");
}

} // namespace
} // namespace velder
