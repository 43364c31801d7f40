// The two EMP201 month dialogs: the period update's month dialog over the
// hand-over file, and EMP Post over the highlighted periods.
#include "core/emp_handover.h"
#include "platform/forms/editors/year_picker_gui.h"
#include "returns/emp201/emp_month_dialog.h"
#include "returns/emp201/emp_post_dialog.h"
#include "support/money_text.h"
#include "support/payroll_fixture.h"
#include "support/period_rows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Tests the two month dialogs against a fixed clock and one company record, so that years, dates
// and stamps can be compared exactly. The month dialog gets its amounts from the hand-over file in
// the payroll folder and gives a result back without writing declaration rows. EMP Post writes
// three rows for each highlighted period to EMP_Detail, which declarationRows() reads back. The
// post tests build on the same base and add periods with their totals. Messages pile up in the
// fixture's prompt within a test, so counts there run on from case to case.
const QDateTime Today(QDate(2024, 4, 2), QTime(9, 30));

class EmpMonthDialogsTest : public ::testing::Test {
protected:
    // The dialogs' starting values come from here: tax year 2024 and February 2024 as the current
    // period. It has to run before a dialog is built.
    EmpMonthDialogsTest()
    {
        fixture.session->payrollName = PayrollFixture::PayrollName;
        fixture.session->clock = [] { return Today; };
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("Belastingjaar").setInteger(2024);
        company->field("BPerDatum").setDate(QDate(2024, 2, 1));
        company->field("EPerDatum").setDate(QDate(2024, 2, 29));
        company->post();
    }

    // "code amount BPer-EPer begin..end finYear month payroll stamp" of every declaration row.
    QStringList declarationRows()
    {
        auto rows = fixture.openTable(QStringLiteral("EMP_Detail"), DatabaseKind::ProgramFolder);
        // The post test expects the rows in the order of posting, 3, 1, 2, which sorting by period
        // would hide.
        rows->setIndexName({});
        QStringList texts;
        // Four decimals, as the amounts are kept to 1/10000: two would turn 3000.0003 into
        // 3000.00. The stamp is reduced to a word by comparing it with the fixed clock.
        for (rows->first(); !rows->eof(); rows->next())
            texts.append(
                QStringLiteral("%1 %2 %3-%4 %5..%6 %7 %8 %9 %10")
                    .arg(rows->field("Code").asString(),
                         rows->field("Amount").asMoney().toString(4),
                         rows->field("BPer").asString(), rows->field("EPer").asString(),
                         rows->field("BDate").asDate().toString(Qt::ISODate),
                         rows->field("EDate").asDate().toString(Qt::ISODate),
                         rows->field("FinYear").asString(), rows->field("Month").asString(),
                         rows->field("Payroll").asString())
                    .arg(rows->field("DateStamp").asDateTime() == Today ? "today" : "not today"));
        return texts;
    }

    QString handOverPath() const
    {
        return QDir(fixture.payrollFolder).filePath(EmpHandOverFileName);
    }

    PayrollFixture fixture;
};

TEST_F(EmpMonthDialogsTest, HandOverFileDecidesWhatTheMonthDialogShowsAndHandsOn)
{
    // Three 8-byte little-endian integers in steps of 1/10000, in the order SDL, UIF, PAYE:
    // 12345678 is 1234.5678. The last eight bytes stay zero, so PAYE shows R0.00.
    QByteArray whole(24, '\0');
    qToLittleEndian<qint64>(12345678, whole.data());    // SDL 1234.5678
    qToLittleEndian<qint64>(2000000, whole.data() + 8); // UIF 200
    const struct {
        const char *name;
        std::optional<QByteArray> file;
        QStringList shown; // SDL, UIF, PAYE; none when the dialog does not open
        const char *message;
    } cases[] = {
        {"whole record", whole, {"R1234.57", "R200.00", "R0.00"}, nullptr},
        {"no file",
         std::nullopt,
         {},
         "Please click on VERWERK/PROCESS first, then UPDATE the period."},
        {"10 bytes", QByteArray(10, '\1'), {}, "the file holds no whole record"},
    };
    for (const auto &c : cases) {
        // Takes away the file of the case before; otherwise the case without a file would find the
        // whole record.
        QFile::remove(handOverPath());
        if (c.file) {
            QFile file(handOverPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.file);
        }
        QStringList shown;
        // The dialog blocks in its own event loop, so its clicks are set up beforehand and run
        // once that loop starts. Without a dialog no timer is set: it would stay pending and fire
        // in a later loop with shown already gone.
        if (!c.shown.isEmpty())
            QTimer::singleShot(0, [&shown] {
                auto *form = dynamic_cast<EmpMonthDialog *>(QApplication::activeModalWidget());
                ASSERT_NE(form, nullptr);
                shown = {form->sdl->text(), form->uif->text(), form->paye->text()};
                form->monthCombo->setCurrentText(QStringLiteral("Mar"));
                form->okayButton->click();
            });
        const auto handOver = runEmpMonthDialog(*fixture.session, *fixture.data, nullptr);
        EXPECT_EQ(shown, c.shown) << c.name;
        if (c.message) {
            EXPECT_FALSE(handOver) << c.name;
            EXPECT_TRUE(fixture.prompt.texts().last().contains(c.message)) << c.name;
            continue;
        }
        ASSERT_TRUE(handOver) << c.name;
        // The label rounds to R1234.57, but what is handed on keeps all four decimals.
        EXPECT_EQ(handOver->amounts.sdl, rands("1234.5678"));
        EXPECT_EQ(handOver->amounts.uif, rands("200"));
        EXPECT_EQ(handOver->amounts.paye, rands("0"));
        EXPECT_EQ(handOver->finYear, "2024");
        EXPECT_EQ(handOver->month, "Mar");
        EXPECT_EQ(handOver->date, Today.date());
    }
    EXPECT_EQ(declarationRows(), QStringList());
}

TEST_F(EmpMonthDialogsTest, MonthIsRequiredTheCloseBoxCancelsAndAnotherYearWarnsAtEachCloseUp)
{
    EmpMonthDialog form(*fixture.session, *fixture.data, {});
    const struct {
        QLabel *label;
        const char *text;
    } shown[] = {
        {form.beginDate, "2024/02/01"}, {form.endDate, "2024/02/29"}, {form.payroll, "Toetsplaas"}};
    for (const auto &each : shown)
        EXPECT_EQ(each.label->text(), each.text);
    EXPECT_EQ(form.monthCombo->currentIndex(), -1);
    EXPECT_EQ(form.yearPicker->date(), QDate(2024, 1, 1));
    form.show();
    // The month has no default, so OK without one has to warn and leave the dialog open.
    form.okay();
    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Select a month first."});
    EXPECT_TRUE(form.isVisible());

    const struct {
        int year;
        int warnings;
    } closeUps[] = {{2023, 2}, {2023, 3}, {2024, 3}};
    // The counts include the month warning above: 1 + 1 = 2 for 2023, 3 when 2023 is closed up
    // again, and still 3 for 2024, the offered year.
    for (const auto &closeUp : closeUps) {
        form.yearPicker->setDate(QDate(closeUp.year, 1, 1));
        form.yearChosen();
        EXPECT_EQ(fixture.prompt.count(ShownKind::Warn), closeUp.warnings) << closeUp.year;
    }
    EXPECT_EQ(fixture.prompt.texts()[1], "The FinYear selected is different from the SETUP.");
    form.monthCombo->setCurrentText(QStringLiteral("Jan"));
    form.close();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.handOver());
}

// The month dialog offers the tax year of the period's last day, whatever
// the company record names (a payroll the year end left in the old year),
// and keeping it warns of nothing.
TEST_F(EmpMonthDialogsTest, OffersTheTaxYearOfThePeriodsLastDay)
{
    // The tax year turns with March: a period ending 29 February 2024 gives 2024, one ending 6
    // March gives 2025. Without an end date the company's year is taken.
    const struct {
        QDate end;
        int companyYear;
        int offered;
    } cases[] = {
        {QDate(2024, 2, 29), 2024, 2024},
        {QDate(2024, 3, 31), 2024, 2025},
        {QDate(2024, 3, 6), 2024, 2025},
        {QDate(2024, 3, 31), 2025, 2025},
        {QDate(), 2024, 2024},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.end.toString(Qt::ISODate).toStdString());
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->edit();
        company->field("Belastingjaar").setInteger(c.companyYear);
        company->field("EPerDatum").setDate(c.end);
        company->post();
        // A later case may find the shared company table still open on the record of the case
        // before, so it is read again after the change.
        if (fixture.data->company.isActive())
            fixture.data->company.refresh();
        const qsizetype warnings = fixture.prompt.count(ShownKind::Warn);

        EmpMonthDialog form(*fixture.session, *fixture.data, {});
        form.yearChosen();
        form.monthCombo->setCurrentText(QStringLiteral("Mar"));
        form.okay();

        EXPECT_EQ(form.yearPicker->year(), c.offered);
        // In the second case 2025 is offered against the company's 2024, so the warning must
        // compare with the offered year, not with the record's.
        EXPECT_EQ(fixture.prompt.count(ShownKind::Warn), warnings);
        ASSERT_TRUE(form.handOver());
        EXPECT_EQ(form.handOver()->finYear, QString::number(c.offered));
    }
}

// Adds three periods to the base's company record and owns the open EMP Post dialog, which is
// destroyed before the fixture it works on.
class EmpPostTest : public EmpMonthDialogsTest {
protected:
    // Periods 1 to 3 of March to May 2023 with posted totals; period 2 has no SDL.
    EmpPostTest()
    {
        Table &periods = fixture.data->periods;
        periods.open();
        for (int period = 1; period <= 3; ++period) {
            // Period 1 starts on 1 March 2023; one month on less one day gives the end whatever
            // the month's length, so period 2 ends on 30 April.
            const QDate start = QDate(2023, 2, 1).addMonths(period);
            appendPeriod(periods, period, start, start.addMonths(1).addDays(-1), "JA");
            periods.edit();
            periods.field("PayableUIF").setMoney(rands("100") * period);
            // Left unset, the SDL of period 2 must still be posted, as a row with 0.0000.
            if (period != 2)
                periods.field("PayableSDL").setMoney(rands("10.5") * period);
            periods.field("PAYE").setMoney(rands("1000.0001") * period);
            periods.post();
        }
    }

    // The reference is good until the next openPost(), which replaces and destroys the dialog. It
    // is shown because the tests check whether it stays open.
    EmpPostDialog &openPost(const QList<int> &highlighted)
    {
        form = std::make_unique<EmpPostDialog>(*fixture.session, *fixture.data, highlighted);
        form->show();
        return *form;
    }

    std::unique_ptr<EmpPostDialog> form;
};

TEST_F(EmpPostTest, PostWritesUifSdlAndPayeOfEachHighlightedPeriodInSelectionOrder)
{
    EmpPostDialog &post = openPost({3, 1, 2});
    EXPECT_EQ(post.yearPicker->date(), QDate(2024, 1, 1));
    post.monthCombo->setCurrentText(QStringLiteral("May"));
    post.postButton->click();

    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Done"});
    EXPECT_EQ(post.result(), QDialog::Accepted);
    // The chosen month goes into all nine rows, whatever the period's own dates; BPer and EPer are
    // both the period itself.
    EXPECT_EQ(declarationRows(),
              QStringList({
                  "UIF 300.0000 3-3 2023-05-01..2023-05-31 2024 May Toetsplaas today",
                  "SDL 31.5000 3-3 2023-05-01..2023-05-31 2024 May Toetsplaas today",
                  "PAYE 3000.0003 3-3 2023-05-01..2023-05-31 2024 May Toetsplaas today",
                  "UIF 100.0000 1-1 2023-03-01..2023-03-31 2024 May Toetsplaas today",
                  "SDL 10.5000 1-1 2023-03-01..2023-03-31 2024 May Toetsplaas today",
                  "PAYE 1000.0001 1-1 2023-03-01..2023-03-31 2024 May Toetsplaas today",
                  "UIF 200.0000 2-2 2023-04-01..2023-04-30 2024 May Toetsplaas today",
                  "SDL 0.0000 2-2 2023-04-01..2023-04-30 2024 May Toetsplaas today",
                  "PAYE 2000.0002 2-2 2023-04-01..2023-04-30 2024 May Toetsplaas today",
              }));
    // The shared periods table is left on the last highlighted period, not on the highest.
    EXPECT_EQ(fixture.data->periods.field("Periodenr").asInteger(), 2);
}

TEST_F(EmpPostTest, PostSaysWhatIsMissingAndWritesAllOrNothing)
{
    const struct {
        QList<int> highlighted;
        const char *month;
        const char *message;
    } cases[] = {
        {{1}, "", "Please select a month first."},
        {{}, "Jun", "Make sure the selected rows are highlighted."},
        {{1, 9}, "Jun", "Period 9 is no longer there."},
    };
    // In the last case period 1 exists and 9 does not; the empty table after the loop shows that
    // nothing of period 1 was kept.
    for (const auto &c : cases) {
        EmpPostDialog &post = openPost(c.highlighted);
        post.monthCombo->setCurrentText(QString::fromLatin1(c.month));
        post.post();
        EXPECT_EQ(fixture.prompt.texts().last(), c.message);
        EXPECT_TRUE(post.isVisible()) << c.message;
    }
    EXPECT_EQ(declarationRows(), QStringList());
    form->cancelButton->click();
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

} // namespace
} // namespace velder
