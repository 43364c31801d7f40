// The stored payslips of an earlier period: the layout and markers of each
// format, the employee range, the period's dates during the print and the
// current period's dates after it, and a period that is not there.
#include "payslips/print/oldpayslips/previous_payslips_gui.h"

#include "platform/error.h"
#include "platform/report/positioned_layout_gui.h"
#include "support/payroll_fixture.h"
#include "support/pdf_reader.h"
#include "support/period_rows.h"

#include "setup/envelopes/envelope_layout_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

const QDate CurrentBegin{2027, 3, 1};
const QDate CurrentEnd{2027, 3, 31};

class PreviousPayslipsTest : public ::testing::Test {
protected:
    PreviousPayslipsTest()
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field("BPerDatum").setDate(CurrentBegin);
        company->field("EPerDatum").setDate(CurrentEnd);
        company->post();
        auto accounts = fixture.openTable(QStringLiteral("REKENING"));
        for (accounts->first(); !accounts->eof(); accounts->next()) {
            accounts->edit();
            accounts->field("Natura").setInteger(accounts->field("No").asInteger() == 2 ? 0 : 1);
            accounts->post();
        }
        auto periods = fixture.openTable(QStringLiteral("PERIODES"));
        appendPeriod(*periods, 1, {2027, 1, 1}, {2027, 1, 31}, QStringLiteral("JA"));
        for (const FixtureEmployee &employee : PayrollFixture::standardEmployees())
            addStored(1, employee);
        addStored(2, PayrollFixture::standardEmployees()[0]);
        // the past-period view on period 1
        fixture.data->periods.open();
        fixture.data->paymentHistory.open();
    }

    void addStored(int period, const FixtureEmployee &employee)
    {
        stored->append();
        stored->field("Periode").setInteger(period);
        stored->field("Nommer").setInteger(employee.number);
        stored->field("Naam").setString(employee.name);
        stored->field("Beskr1").setString(QStringLiteral("Salaris"));
        stored->field("Beskr2").setString(QStringLiteral("Kos"));
        stored->field("Nkleing").setString(QStringLiteral("4321.00"));
        stored->post();
    }

    void setCompany(const char *field, const QVariant &value)
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        company->edit();
        company->field(QString::fromLatin1(field)).setStoredValue(value);
        company->post();
    }

    QDate companyDate(const char *field)
    {
        auto company = fixture.openTable(QStringLiteral("FIRMA"));
        company->first();
        return company->field(QString::fromLatin1(field)).asDate();
    }

    std::optional<PositionedDocument> print()
    {
        std::optional<PositionedDocument> printed;
        printPreviousPayslips(*fixture.session, *fixture.data,
                              [&](const PositionedDocument &document) {
                                  printed = document;
                                  during = {companyDate("BPerDatum"), companyDate("EPerDatum")};
                              });
        return printed;
    }

    PayrollFixture fixture;
    std::unique_ptr<Table> stored = fixture.openTable(QStringLiteral("Bstaat1"));
    std::pair<QDate, QDate> during;
};

// The texts printed below the marker column's heading, in line order.
QStringList markerColumn(const LayoutBlock &block, const QString &heading)
{
    const LayoutItem *head = nullptr;
    for (const LayoutItem &item : block.items)
        if (item.text == heading && item.box.width < 12)
            head = &item;
    if (!head)
        return {};
    QStringList markers;
    for (const LayoutItem &item : block.items)
        if (&item != head && item.box.left == head->box.left && item.box.top > head->box.top)
            markers.append(item.text);
    return markers.mid(0, 3);
}

TEST_F(PreviousPayslipsTest, EachFormatPrintsItsLayoutWithItsMarkers)
{
    struct Case {
        const char *koevert;
        const char *title;
        const char *heading;
        QStringList markers; // lines 1 to 3
        int pages;
    };
    const Case cases[] = {
        {"A4 Betaalstaat", "A4 Betaalstaat", "C", {"#", " ", "#"}, 3},
        {"A4 Loonstaat", "A4 Loonstaat", "C", {"#", " ", "#"}, 3},
        {"2Koeverte op A4", "2Koeverte op A4", "N", {" ", "#", " "}, 2},
        {"A5 Loonkoevert", "A5 Loonkoevert", "C", {"#", " ", "#"}, 3},
        {"Iets anders", "A5 Loonkoevert", "C", {"#", " ", "#"}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.koevert);
        setCompany("Koevert", QString::fromLatin1(c.koevert));
        const std::optional<PositionedDocument> document = print();
        ASSERT_TRUE(document);
        ASSERT_EQ(document->layouts.size(), 1);
        const PositionedLayout &layout = document->layouts[0];
        EXPECT_EQ(layout.title, c.title);
        ASSERT_EQ(layout.blocks.size(), 3);
        EXPECT_EQ(markerColumn(layout.blocks[0], QString::fromLatin1(c.heading)), c.markers);
        EXPECT_EQ(document->pageCount(), c.pages);
    }
}

TEST_F(PreviousPayslipsTest, TheA5EnvelopeAndTheTwoPerPageReadBack)
{
    const QString pdf = QDir(fixture.root.path()).filePath(QStringLiteral("old.pdf"));
    setCompany("Koevert", QStringLiteral("A5 Loonkoevert"));
    writePositionedPdf(*print(), pdf);
    const QSizeF page = pdfPageSizeMm(pdf);
    EXPECT_NEAR(page.width(), 210, 1);
    EXPECT_NEAR(page.height(), 148, 1);

    setCompany("Koevert", QStringLiteral("2Koeverte op A4"));
    writePositionedPdf(*print(), pdf);
    EXPECT_EQ(pdfPageCount(pdf), 2);
    const QString text = pdfText(pdf);
    for (const char *shown : {"PAYSHEET", "Adams J", "Botha P", "Cloete M", "NET ROUNDED",
                              "4321.00", "Period: From 2027/01/01 To 2027/01/31"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown;
}

TEST_F(PreviousPayslipsTest, PrintsTheRangeWithThePeriodsDatesAndPutsTheCurrentOnesBack)
{
    setCompany("BKlok", 2);
    setCompany("EKlok", 5);
    const std::optional<PositionedDocument> document = print();
    ASSERT_TRUE(document);
    ASSERT_EQ(document->layouts[0].blocks.size(), 2);
    EXPECT_TRUE(document->layouts[0].blocks[0].visibleTexts().contains(u"Botha P"));
    EXPECT_EQ(during, std::make_pair(QDate(2027, 1, 1), QDate(2027, 1, 31)));
    EXPECT_EQ(companyDate("BPerDatum"), CurrentBegin);
    EXPECT_EQ(companyDate("EPerDatum"), CurrentEnd);

    // also when the preview fails
    fixture.data->paymentHistory.last();
    EXPECT_THROW(printPreviousPayslips(
                     *fixture.session, *fixture.data,
                     [](const PositionedDocument &) { throw Error(QStringLiteral("No printer")); }),
                 Error);
    EXPECT_EQ(companyDate("BPerDatum"), CurrentBegin);
    EXPECT_EQ(companyDate("EPerDatum"), CurrentEnd);
    // the view is whole again, on the row it showed
    EXPECT_EQ(fixture.data->paymentHistory.recordCount(), 3);
    EXPECT_EQ(fixture.data->paymentHistory.field("Nommer").asInteger(), 5);
}

TEST_F(PreviousPayslipsTest, AStoredRowWithoutItsPeriodPrintsNothing)
{
    // period 2 is not among the periods
    Table &shown = fixture.data->paymentHistory;
    shown.close();
    shown.clearMasterSource();
    shown.open();
    ASSERT_TRUE(shown.locate({QStringLiteral("Periode"), QStringLiteral("Nommer")}, {2, 1}));
    EXPECT_FALSE(print());
    EXPECT_EQ(fixture.prompt.texts(), QStringList{InvalidPeriodText});
    EXPECT_EQ(companyDate("BPerDatum"), CurrentBegin);
    EXPECT_EQ(companyDate("EPerDatum"), CurrentEnd);
}

TEST_F(PreviousPayslipsTest, OldPayslipsAsksThenTakesTheLayoutDialogsChoice)
{
    DataModule &data = *fixture.data;
    int previews = 0;
    const PrevPayslipPreview preview = [&previews](const PositionedDocument &) { ++previews; };
    fixture.prompt.queueAnswer(Answer::No);
    runOldPayslips(*fixture.session, data, nullptr, preview);
    EXPECT_EQ(previews, 0);

    fixture.prompt.queueAnswer(Answer::Yes);
    QTimer::singleShot(0, [] {
        if (auto *dialog =
                dynamic_cast<EnvelopeLayoutDialog *>(QApplication::activeModalWidget())) {
            dialog->layoutList->setCurrentText(QStringLiteral("2Koeverte op A4"));
            dialog->okButton->click();
        }
    });
    runOldPayslips(*fixture.session, data, nullptr, preview);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(fixture.prompt.texts(), QStringList({"Print paysheet?", "Print paysheet?"}));
}

} // namespace
} // namespace velder
