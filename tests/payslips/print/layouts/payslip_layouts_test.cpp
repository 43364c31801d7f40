// The payslip layouts: the identity line read back from the PDFs, the
// balance rule, the nature markers, and the pages each layout takes.
#include "payslips/print/layouts/payslip_layouts.h"

#include "core/session.h"
#include "payslips/print/payslip_payroll.h"
#include "platform/report/positioned_layout_gui.h"
#include "support/pdf_reader.h"

#include <QDir>

namespace velder {
namespace {

QStringList pagesOf(const QString &pdf)
{
    QStringList pages = pdfText(pdf).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The kind's payslips in a PDF kept in the build folder for review.
QString reviewPdf(PayslipPayroll &payroll, PayslipKind kind, const char *layout)
{
    const QString pdf =
        QDir::current().filePath(QStringLiteral("review-%1.pdf").arg(QLatin1String(layout)));
    writePositionedPdf(payroll.prepare(kind), pdf);
    return pdf;
}

TEST(PayslipLayoutsTest, IdentityShowsTheIdElseThePassportElseTheAlternativeNumber)
{
    PayslipPayroll payroll;
    payroll.addStandardRows();
    payroll.setEmployee(1, "ID nommer", QStringLiteral("8001015009087"));
    payroll.setEmployee(1, "Paspoortno", QStringLiteral("P0000001"));
    payroll.setEmployee(2, "Paspoortno", QStringLiteral("P7654321"));
    payroll.setEmployee(5, "AltIDNo", QStringLiteral("ALT-77"));

    struct Case {
        PayslipKind kind;
        QStringList labels; // ID, passport, alternative
    };
    const Case cases[] = {
        {PayslipKind::OnePerPage,
         {QStringLiteral("ID Number:"), QStringLiteral("Passport Number:"),
          QStringLiteral("Alt Number:")}},
        {PayslipKind::A5,
         {QStringLiteral("ID No:"), QStringLiteral("Pass No:"), QStringLiteral("Alt No:")}},
        {PayslipKind::DotMatrix,
         {QStringLiteral("ID:"), QStringLiteral("Pass:"), QStringLiteral("Alt:")}},
    };
    const QString values[] = {QStringLiteral("8001015009087"), QStringLiteral("P7654321"),
                              QStringLiteral("ALT-77")};
    for (const Case &c : cases) {
        const QString pdf = payroll.pdfPath(QStringLiteral("identity.pdf"));
        writePositionedPdf(payroll.prepare(c.kind), pdf);
        const QStringList pages = pagesOf(pdf);
        ASSERT_EQ(pages.size(), 3);
        for (int employee = 0; employee < 3; ++employee) {
            for (int label = 0; label < 3; ++label)
                EXPECT_EQ(pages[employee].contains(c.labels[label]), label == employee)
                    << c.labels[label].toStdString() << " on page " << employee + 1;
            EXPECT_TRUE(pages[employee].contains(values[employee])) << employee;
        }
        EXPECT_FALSE(pages[0].contains(u"P0000001"));
    }
}

TEST(PayslipLayoutsTest, TheDotMatrixPayslipShowsItsLinesAndItsBalanceRule)
{
    PayslipPayroll payroll;
    payroll.addStandardRows();
    payroll.setSheet(1, "Bal9", QStringLiteral("123.45"));
    const QStringList pages =
        pagesOf(reviewPdf(payroll, PayslipKind::DotMatrix, "FR_A5MatrixPayslip"));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].startsWith(u"PAYSHEET")) << pages[0].toStdString();
    for (const char *shown : {"GROSS EARNINGS :", "NET PAID OUT :", "AVAILABLE LEAVE :"})
        EXPECT_TRUE(pages[0].contains(QString::fromLatin1(shown))) << shown;
    EXPECT_FALSE(pages[0].contains(u"Balance"));
    EXPECT_FALSE(pages[0].contains(u"123.45"));

    payroll.fixture.session->payslipBalances[0] = true;
    const QString withBalance =
        pagesOf(reviewPdf(payroll, PayslipKind::DotMatrix, "FR_A5MatrixPayslip"))[0];
    EXPECT_TRUE(withBalance.contains(u"Balance"));
    EXPECT_TRUE(withBalance.contains(u"123.45"));
}

TEST(PayslipLayoutsTest, ABalancePrintsOnlyWhenItsOptionIsSet)
{
    PayslipPayroll payroll;
    payroll.addStandardRows();
    payroll.setSheet(1, "Bal9", QStringLiteral("123.45"));
    payroll.setSheet(1, "Bal10", QStringLiteral("67.89"));
    payroll.setSheet(1, "Bal1", QStringLiteral("11.11"));
    Session &session = *payroll.fixture.session;

    struct Case {
        std::array<bool, 10> balances;
        QStringList shown;
        QStringList hidden;
    };
    const Case cases[] = {
        {{}, {}, {QStringLiteral("BALANCE"), QStringLiteral("123.45"), QStringLiteral("67.89")}},
        {{true},
         {QStringLiteral("BALANCE"), QStringLiteral("123.45")},
         {QStringLiteral("67.89"), QStringLiteral("11.11")}},
    };
    for (const PayslipKind kind : {PayslipKind::OnePerPage, PayslipKind::TwoPerPage}) {
        for (const Case &c : cases) {
            session.payslipBalances = c.balances;
            const QStringList texts =
                payroll.prepare(kind).layouts.first().blocks.first().visibleTexts();
            for (const QString &text : c.shown)
                EXPECT_TRUE(texts.contains(text)) << text.toStdString();
            for (const QString &text : c.hidden)
                EXPECT_FALSE(texts.contains(text)) << text.toStdString();
        }
    }
}

TEST(PayslipLayoutsTest, AnAccountPaidInKindMarksItsEarningLineAndDeductionsNeverCount)
{
    PayslipPayroll payroll;
    payroll.addStandardRows();
    auto accounts = payroll.fixture.openTable(QStringLiteral("REKENING"));
    for (const auto &[account, natura] : {std::pair{2, 0}, {7, 1}, {12, 0}, {15, 2}}) {
        ASSERT_TRUE(accounts->locate({QStringLiteral("No")}, {account}));
        accounts->edit();
        accounts->field("Natura").setInteger(natura);
        accounts->post();
    }
    DataModule &data = *payroll.fixture.data;
    data.accounts.open();
    std::array<QString, 10> expected;
    expected.fill(QStringLiteral(" "));
    expected[1] = QStringLiteral("#");
    EXPECT_EQ(natureMarkers(data.accounts), expected);
    for (const PayslipKind kind : {PayslipKind::OnePerPage, PayslipKind::A5}) {
        const QStringList texts =
            payroll.prepare(kind).layouts.first().blocks.first().visibleTexts();
        EXPECT_EQ(texts.count(QStringLiteral("#")), 1);
    }
}

TEST(PayslipLayoutsTest, ThePagesEachLayoutTakes)
{
    PayslipPayroll payroll;
    payroll.addStandardRows();
    struct Case {
        PayslipKind kind;
        int pages;
        QSizeF pageMm;
    };
    const Case cases[] = {{PayslipKind::OnePerPage, 3, {210, 297}},
                          {PayslipKind::TwoPerPage, 2, {210, 297}},
                          {PayslipKind::A5, 3, {210, 148}},
                          {PayslipKind::DotMatrix, 3, {210.82, 125.94}}};
    for (const Case &c : cases) {
        const QString pdf = payroll.pdfPath(QStringLiteral("pages.pdf"));
        const PositionedDocument document = payroll.prepare(c.kind);
        EXPECT_EQ(document.pageCount(), c.pages);
        writePositionedPdf(document, pdf);
        EXPECT_EQ(pdfPageCount(pdf), c.pages);
        const QSizeF size = pdfPageSizeMm(pdf);
        EXPECT_NEAR(size.width(), c.pageMm.width(), 0.5);
        EXPECT_NEAR(size.height(), c.pageMm.height(), 0.5);
    }
}

TEST(PayslipLayoutsTest, TheFirstFullPagePayslipIsRenderedForReview)
{
    PayslipPayroll payroll;
    payroll.addStandardRows();
    payroll.setEmployee(1, "ID nommer", QStringLiteral("8001015009087"));
    const QString pdf = reviewPdf(payroll, PayslipKind::OnePerPage, "FR_A4Paysheet");
    const QImage page = pdfPageImage(pdf, 1);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(pdfText(pdf).contains(u"ACKNOWLEDGEMENT OF RECEIPT"));
}

TEST(PayslipLayoutsTest, OptionsHideTheNetBesideTheNameTheLeaveAndTheEmploymentDate)
{
    PayslipPayroll payroll;
    payroll.addStandardRows();
    PrintOptions options;
    options.deleteNetOnTop = true;
    options.hideAvailableLeave = true;
    options.hideEmploymentDate = true;
    const auto textsWith = [&](const PrintOptions &chosen) {
        return payroll.prepare(PayslipKind::TwoPerPage, chosen)
            .layouts.first()
            .blocks.first()
            .visibleTexts();
    };
    QStringList shownOnly = textsWith(PrintOptions());
    for (const QString &text : textsWith(options))
        shownOnly.removeOne(text);
    ASSERT_EQ(shownOnly.size(), 3) << shownOnly.join(u'|').toStdString();
    EXPECT_TRUE(shownOnly[1].startsWith(u"Available leave:"));
    EXPECT_TRUE(shownOnly[2].startsWith(u"Employment Date:"));
    EXPECT_EQ(shownOnly[0], payroll.paySheetText(1, "NKleing"));
    EXPECT_EQ(shownOnly[0], u"250.00");
}

// A salaried employee's own week gives him hours worked of many decimals;
// every layout prints hours, quantities and leave days to two, as money.
TEST(PayslipLayoutsTest, HoursAndDaysPrintWithTwoDecimalsOnEveryLayout)
{
    PayslipPayroll payroll;
    payroll.addStandardRows();
    payroll.setSheet(1, "UreGewerk", QStringLiteral("183.333333333333"));
    payroll.setSheet(1, "Verlofbal", QStringLiteral("12.5"));
    payroll.setSheet(1, "Hoev1", QStringLiteral("21.6666666666667"));
    for (const PayslipKind kind : {PayslipKind::OnePerPage, PayslipKind::TwoPerPage,
                                   PayslipKind::A5, PayslipKind::DotMatrix}) {
        const QString pdf = payroll.pdfPath(QStringLiteral("figures.pdf"));
        writePositionedPdf(payroll.prepare(kind), pdf);
        const QString page = pagesOf(pdf).value(0);
        SCOPED_TRACE(page.toStdString());
        for (const char *shown : {"183.33", "12.50", "21.67"})
            EXPECT_TRUE(page.contains(QString::fromLatin1(shown))) << shown;
        for (const char *hidden : {"183.333", "21.666"})
            EXPECT_FALSE(page.contains(QString::fromLatin1(hidden))) << hidden;
    }
}

} // namespace
} // namespace velder
