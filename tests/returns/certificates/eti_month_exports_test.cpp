// The twelve monthly ETI files of the ETI grid's menu.
#include "returns/certificates/eti_month_exports.h"
#include "returns/certificates/eti_months_page_gui.h"
#include "support/payroll_fixture.h"
#include "support/recording_document_opener.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

namespace velder {
namespace {

class EtiMonthExportsTest : public ::testing::Test {
protected:
    void addPaySheetRow(int number, const char *name)
    {
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        paySheet->append();
        paySheet->field("Nommer").setInteger(number);
        paySheet->field("Naam").setString(QString::fromLatin1(name));
        paySheet->post();
    }

    void addMonth(int number, int month, const char *eti)
    {
        auto rows = fixture.openTable(QStringLiteral("ETIReport"));
        rows->append();
        rows->field("No").setInteger(number);
        rows->field("Month").setInteger(month);
        if (eti)
            rows->field("ETI").setString(QString::fromLatin1(eti));
        rows->post();
    }

    QByteArray exported(int month)
    {
        fixture.data->paySheet.open();
        fixture.data->etiReport.open();
        exportEtiMonth(*fixture.session, *fixture.data, opener, month);
        QFile file(QDir(fixture.payrollFolder).filePath(etiMonthExport(month).fileName));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    PayrollFixture fixture;
    RecordingDocumentOpener opener;
};

TEST_F(EtiMonthExportsTest, EachMonthHasItsCaptionFileTitleTotalAndMessage)
{
    const struct {
        const char *caption, *file, *title, *total, *message;
    } months[] = {
        {"Export Jan", "ETIJan.csv", "ETI January", "Totaal vir Jan: R", "Filename: ETIJan.csv"},
        {"Export Feb", "ETIFeb.csv", "ETI February", "Totaal vir Feb: R", "Filename: ETIFeb.csv"},
        {"Export Mar", "ETIMar.csv", "ETI March", "Totaal vir Mar: R", "Filename: ETIMar.csv"},
        {"Export Apr", "ETIApr.csv", "ETI April", "Totaal vir Apr: R", "Filename: ETIApr.csv"},
        {"Export May", "ETIMay.csv", "ETI May", "Totaal vir May: R", "Filename: ETIMay.csv"},
        {"Export Jun", "ETIJun.csv", "ETI June", "Totaal vir Jun: R", "Filename: ETIJun.csv"},
        {"Export Jul", "ETIJul.csv", "ETI July", "Totaal vir Jul: R", "Filename: ETIJul.csv"},
        {"Export Aug", "ETIAug.csv", "ETI August", "Totaal vir Aug: R", "Filename: ETIAug.csv"},
        {"Export Sep", "ETISep.csv", "ETI September", "Totaal vir Sep: R", "Filename: ETISep.csv"},
        {"Export Oct", "ETIOct.csv", "ETI October", "Totaal vir Oct: R", "Filename: ETIOct.csv"},
        {"Export Nov", "ETINov.csv", "ETI November", "Totaal vir Nov: R", "Filename: ETINov.csv"},
        {"Export Dec", "ETIDec.csv", "ETI December", "Totaal vir Dec: R", "Filename: ETIDec.csv"},
    };
    fixture.data->paySheet.open();
    fixture.data->etiReport.open();
    EtiMonthsPage page(*fixture.session, *fixture.data, opener);
    const QList<QAction *> items = page.exportMenu->actions();
    ASSERT_EQ(items.size(), 12);
    int month = 1;
    for (const auto &expected : months) {
        SCOPED_TRACE(expected.caption);
        QAction *item = items[month - 1];
        EXPECT_EQ(item->text(), QLatin1String(expected.caption));
        item->trigger();
        const QString path = QDir(fixture.payrollFolder).filePath(QLatin1String(expected.file));
        EXPECT_EQ(opener.opened.last(), path);
        EXPECT_EQ(fixture.prompt.texts().value(month - 1), QLatin1String(expected.message));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray(expected.title) + "\r\nNumber,Name,ETI\r\n" +
                                      expected.total + "0\r\n");
        ++month;
    }
    EXPECT_EQ(items[0]->objectName(), QStringLiteral("exportJan"));
}

TEST_F(EtiMonthExportsTest, JanuaryListsEveryPaySheetRowOfTheMonthWithTheTotal)
{
    addPaySheetRow(2, "Dlamini T");
    addPaySheetRow(5, "Botha, A");
    addPaySheetRow(7, "Nel P");
    addMonth(2, 1, "1000");
    addMonth(2, 1, "250.5");
    addMonth(2, 2, "900");
    addMonth(5, 1, nullptr);
    addMonth(9, 1, "300"); // not on the pay sheet

    EXPECT_EQ(exported(1), QByteArray("ETI January\r\n"
                                      "Number,Name,ETI\r\n"
                                      "2,Dlamini T,1000\r\n"
                                      "2,Dlamini T,250.5\r\n"
                                      "5,\"Botha, A\",\r\n"
                                      "Totaal vir Jan: R1250.5\r\n"));
    EXPECT_EQ(exported(3), QByteArray("ETI March\r\nNumber,Name,ETI\r\nTotaal vir Mar: R0\r\n"));
}

} // namespace
} // namespace velder
