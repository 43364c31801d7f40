// The EMP201 history's rules over the declaration table: the difference, the
// detail filters, the two deletions and the two printouts.
#include "platform/error.h"
#include "platform/report/report_gui.h"
#include "returns/declaration_fixture.h"
#include "returns/declarations/declaration_deletion.h"
#include "returns/declarations/declaration_filter.h"
#include "returns/declarations/declaration_reports.h"
#include "support/pdf_reader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

class DeclarationHistoryTest : public ::testing::Test {
protected:
    DeclarationHistoryTest() { rows.open(); }

    void filterBy(const QList<FilterBox> &boxes) { applyDeclarationFilter(rows, boxes); }

    DeclarationFixture declarations;
    PayrollFixture &fixture = declarations.fixture;
    Table &rows = fixture.data->EMP_Detail;
};

TEST_F(DeclarationHistoryTest, DifferenceIsAmountLessDeclaredWithAnEmptyDeclaredAsNothing)
{
    const struct {
        const char *declared;
        const char *difference;
    } cases[] = {{nullptr, "250.00"}, {"300.00", "-50.00"}, {"250.00", "0"}};
    rows.append();
    rows.field("Amount").setMoney(rands("250.00"));
    rows.post();
    for (const auto &c : cases) {
        rows.edit();
        if (c.declared)
            rows.field("Declared").setMoney(rands(c.declared));
        else
            rows.field("Declared").clear();
        rows.post();
        EXPECT_EQ(rows.field("Difference").asMoney(), rands(c.difference))
            << (c.declared ? c.declared : "empty");
    }
}

TEST_F(DeclarationHistoryTest, FilterShowsTheRowsHoldingExactlyEveryTickedValue)
{
    const struct {
        QList<FilterBox> boxes;
        QStringList shown;
    } cases[] = {
        {{{"FinYear", true, "2024"}, {"Month", false, "Apr"}, {"Code", true, "UIF"}},
         {"O'Brien 2024 Apr UIF", "Toetsplaas 2024 Mar UIF"}},
        {{{"Code", true, "uif"}}, {}},
        {{{"Payroll", true, "O'Brien"}}, {"O'Brien 2024 Apr ETI", "O'Brien 2024 Apr UIF"}},
        {{{"Payroll", true, "O'Brien'); DELETE FROM EMP_Detail; --"}}, {}},
        {{{"FinYear", false, "2025"}},
         {"O'Brien 2024 Apr ETI", "O'Brien 2024 Apr UIF", "Toetsplaas 2024 Mar ETI",
          "Toetsplaas 2024 Mar SDL", "Toetsplaas 2024 Mar UIF", "Toetsplaas 2025 Mar UIF"}},
    };
    const int all = rows.recordCount();
    for (const auto &c : cases) {
        filterBy(c.boxes);
        EXPECT_EQ(DeclarationFixture::shown(rows), c.shown) << c.shown.join('|').toStdString();
    }
    EXPECT_FALSE(rows.filtered());
    EXPECT_EQ(rows.recordCount(), all);
}

TEST_F(DeclarationHistoryTest, DeletingUnderTheEtiFilterTakesOnlyTheEtiRowsOfEveryPayroll)
{
    filterBy({{"Code", true, "ETI"}});
    for (Answer answer : {Answer::Yes, Answer::Yes})
        fixture.prompt.queueAnswer(answer);
    fixture.prompt.queueInput(TechnicianPassword);
    deleteShownDeclarations(*fixture.session, rows);

    EXPECT_EQ(fixture.prompt.texts(),
              QStringList({"Are you sure you want to delete the data in the table?",
                           "Last Warning! Only way to get the data back is to post it again - "
                           "Continue",
                           "Enter the technician's or the administrator's password:", "Done"}));
    EXPECT_TRUE(fixture.prompt.shown()[2].kind == ShownKind::Input);
    filterBy({});
    EXPECT_EQ(DeclarationFixture::shown(rows),
              QStringList({"O'Brien 2024 Apr UIF", "Toetsplaas 2024 Mar SDL",
                           "Toetsplaas 2024 Mar UIF", "Toetsplaas 2025 Mar UIF"}));
}

TEST_F(DeclarationHistoryTest, NoToEitherQuestionOrAWrongPasswordDeletesNothing)
{
    const struct {
        const char *name;
        QList<Answer> answers;
        bool asksPassword;
        std::optional<QString> password;
        const char *lastShown;
    } cases[] = {
        {"No first",
         {Answer::No},
         false,
         {},
         "Are you sure you want to delete the data in the table?"},
        {"No at the warning",
         {Answer::Yes, Answer::No},
         false,
         {},
         "Last Warning! Only way to get the data back is to post it again - Continue"},
        {"wrong password",
         {Answer::Yes, Answer::Yes},
         true,
         QStringLiteral("varnek1"),
         "Invalid password"},
        {"no password",
         {Answer::Yes, Answer::Yes},
         true,
         std::nullopt,
         "Enter the technician's or the administrator's password:"},
    };
    const int all = declarations.storedRows();
    for (const auto &c : cases) {
        for (Answer answer : c.answers)
            fixture.prompt.queueAnswer(answer);
        if (c.asksPassword)
            fixture.prompt.queueInput(c.password);
        deleteShownDeclarations(*fixture.session, rows);
        EXPECT_EQ(declarations.storedRows(), all) << c.name;
        EXPECT_EQ(fixture.prompt.texts().last(), c.lastShown) << c.name;
    }
}

TEST_F(DeclarationHistoryTest, AFailureHalfWayLeavesEveryRow)
{
    int deleted = 0;
    rows.setBeforeDelete([&deleted](Table &) {
        if (++deleted == 3)
            throw Error(QStringLiteral("disk full"));
    });
    for (Answer answer : {Answer::Yes, Answer::Yes})
        fixture.prompt.queueAnswer(answer);
    fixture.prompt.queueInput(AdministratorPassword);
    EXPECT_THROW(deleteShownDeclarations(*fixture.session, rows), Error);
    EXPECT_EQ(declarations.storedRows(), int(std::size(StandardDeclarations)));
    EXPECT_EQ(rows.recordCount(), int(std::size(StandardDeclarations)));
    EXPECT_FALSE(fixture.prompt.texts().contains("Done"));
}

TEST_F(DeclarationHistoryTest, NavigatorDeleteOfEitherTableAsksForTheBuiltInPassword)
{
    auto reconciliations =
        fixture.openTable(QStringLiteral("Recon_Detail"), DatabaseKind::ProgramFolder);
    for (const char *code : {"UIF", "SDL"}) {
        reconciliations->append();
        reconciliations->field("Code").setString(QString::fromLatin1(code));
        reconciliations->post();
    }
    Table &recon = fixture.data->Recon_Detail;
    recon.open();
    const struct {
        Table *table;
        QString password;
        int left;
    } cases[] = {
        {&rows, QStringLiteral("begin1"), 6},
        {&rows, AdministratorPassword, 5},
        {&recon, QStringLiteral(""), 2},
        {&recon, TechnicianPassword, 1},
    };
    for (const auto &c : cases) {
        fixture.prompt.queueAnswer(Answer::Ok);
        fixture.prompt.queueInput(c.password);
        c.table->first();
        deleteCurrentDeclaration(*fixture.session, *c.table);
        EXPECT_EQ(c.table->recordCount(), c.left) << c.table->name().toStdString();
    }
    fixture.prompt.queueAnswer(Answer::Cancel);
    deleteCurrentDeclaration(*fixture.session, recon);
    EXPECT_EQ(recon.recordCount(), 1);
    EXPECT_EQ(fixture.prompt.texts().last(), "Delete record?");
    EXPECT_EQ(fixture.prompt.defaultAnswerOf("Delete record?"), Answer::Cancel);
}

TEST_F(DeclarationHistoryTest, EmpDetailPrintsLandscapeWithReasonsUnderTheirRowsAndTotals)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("emp.pdf"));
    const QDateTime printedAt(QDate(2026, 3, 1), QTime(14, 5, 33));
    writeReportPdf(empDetailReport(rows, QStringLiteral("Toetsplaas Boerdery")), path, printedAt);

    const QSizeF page = pdfPageSizeMm(path);
    EXPECT_NEAR(page.width(), 297, 1);
    EXPECT_NEAR(page.height(), 210, 1);
    const QStringList lines = pdfText(path).split(QLatin1Char('\n'));
    const auto lineWith = [&lines](const QString &text) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i;
        return -1;
    };
    EXPECT_GE(lineWith("EMP Information"), 0);
    EXPECT_GT(lineWith("Toetsplaas Boerdery"), lineWith("EMP Information"));
    const int reason = lineWith("Reason: Paid late");
    ASSERT_GT(reason, 0);
    EXPECT_TRUE(lines[reason - 1].contains("300.00")) << lines[reason - 1].toStdString();
    EXPECT_EQ(lines.filter("Reason").size(), 1);
    const QStringList totals = lines.value(lineWith("Totals")).simplified().split(' ');
    EXPECT_EQ(totals, QStringList({"Totals", "935.00", "250.00", "685.00"}));
    EXPECT_GE(lineWith("Printed: "), 0);
    EXPECT_GE(lineWith("Page: 1"), 0);

    applyDeclarationFilter(rows, {{"Payroll", true, "Nobody"}});
    writeReportPdf(empDetailReport(rows, QStringLiteral("Toetsplaas Boerdery")), path, printedAt);
    const QString empty = pdfText(path);
    EXPECT_TRUE(empty.contains("EMP Information"));
    EXPECT_TRUE(empty.contains("Toetsplaas Boerdery"));
    EXPECT_TRUE(empty.contains("Declared"));
    EXPECT_FALSE(empty.contains("Totals"));
}

TEST_F(DeclarationHistoryTest, ReconDetailTotalsItsTwoAmounts)
{
    auto stored = fixture.openTable(QStringLiteral("Recon_Detail"), DatabaseKind::ProgramFolder);
    for (const char *amount : {"10.10", "20.205"}) {
        stored->append();
        stored->field("Payroll").setString(QStringLiteral("Toetsplaas"));
        stored->field("CodedAmount").setMoney(rands(amount));
        stored->field("CertAmount").setMoney(rands("5"));
        stored->post();
    }
    Table &recon = fixture.data->Recon_Detail;
    recon.open();
    const Report report = reconDetailReport(recon, QStringLiteral("Toetsplaas Boerdery"));
    EXPECT_EQ(report.definition.title, "Recon Detail");
    EXPECT_TRUE(report.definition.landscape);
    EXPECT_EQ(report.rows.size(), 2);
    EXPECT_EQ(report.totals, QStringList({"Totals:", "", "", "", "30.31", "10.00"}));
}

} // namespace
} // namespace velder
