// The data module: pointing its views at payrolls, the payment lists and the
// network control directory.
#include "data/data_module.h"
#include "data/network_directory.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace velder;

namespace {

// A second payroll beside the fixture's, with its own company name.
QString makeSecondPayroll(PayrollFixture &fixture)
{
    const QString folder = QDir(fixture.dataRoot).filePath(QStringLiteral("Tweede"));
    QDir().mkpath(folder);
    fixture.databases->createRegisteredTables(folder, DatabaseKind::Payroll);
    Table company(*fixture.databases, QStringLiteral("FIRMA"));
    company.setDatabaseFolder(folder);
    company.open();
    company.append();
    company.field("FirmaNaam").setString(QStringLiteral("Tweede Boerdery"));
    company.post();
    return folder;
}

void addPaySheetRow(Table &paySheet, int number, const char *method, const char *team,
                    const char *pay)
{
    paySheet.append();
    paySheet.field("Nommer").setInteger(number);
    paySheet.field("Betaalmetode").setString(QString::fromLatin1(method));
    paySheet.field("Werkspan").setString(QString::fromLatin1(team));
    paySheet.field("Betaal").setString(QString::fromLatin1(pay));
    paySheet.post();
}

} // namespace

TEST(Formdata, PointAtFolderMovesEveryViewButTheSharedDeclarations)
{
    PayrollFixture fixture;
    auto declarations =
        fixture.openTable(QStringLiteral("EMP_Detail"), DatabaseKind::ProgramFolder);
    declarations->append();
    declarations->field("Payroll").setString(PayrollFixture::PayrollName);
    declarations->post();

    const QString second = makeSecondPayroll(fixture);
    DataModule &data = *fixture.data;
    data.company.open();
    data.pointAtFolder(second);
    EXPECT_EQ(fixture.prompt.texts(), QStringList{QStringLiteral("company - is active")});

    data.company.open();
    EXPECT_EQ(data.company.field("FirmaNaam").asString(), QStringLiteral("Tweede Boerdery"));
    for (Table *view : data.tables()) {
        const QString expected = view == &data.EMP_Detail || view == &data.Recon_Detail
                                     ? fixture.programFolder
                                 : view == &data.fingerprintReader ? fixture.dataRoot
                                                                   : second;
        EXPECT_EQ(view->databaseFolder(), expected) << qPrintable(view->name());
    }
    data.EMP_Detail.open();
    EXPECT_EQ(data.EMP_Detail.recordCount(), 1);
}

TEST(Formdata, CashListTakesPaidCashRowsInsideTheCompanyRanges)
{
    PayrollFixture fixture;
    DataModule &data = *fixture.data;
    data.company.open();
    data.company.edit();
    data.company.field("BKlok").setInteger(2);
    data.company.field("EKlok").setInteger(6);
    data.company.field("BWspan").setString(QStringLiteral("B"));
    data.company.field("EWspan").setString(QStringLiteral("Boord"));
    data.company.post();

    data.paySheet.open();
    addPaySheetRow(data.paySheet, 1, "Kontantuitbetaling", "Boord", "Betaal"); // below the range
    addPaySheetRow(data.paySheet, 2, "Kontantuitbetaling", "Boord",
                   "Betaal"); // first number, last team
    addPaySheetRow(data.paySheet, 3, "Kontantuitbetaling", "Pakhuis", "Betaal"); // team outside
    addPaySheetRow(data.paySheet, 4, "Bankoorplasing", "Boord", "Betaal");       // another method
    addPaySheetRow(data.paySheet, 5, "Kontantuitbetaling", "B", "Betaal nie");   // not paid
    addPaySheetRow(data.paySheet, 6, "Kontantuitbetaling", "B",
                   "Betaal"); // last number, first team
    addPaySheetRow(data.paySheet, 7, "Kontantuitbetaling", "Boord", "Betaal"); // above the range

    data.cashPayments.open();
    QList<qint64> numbers;
    for (data.cashPayments.first(); !data.cashPayments.eof(); data.cashPayments.next())
        numbers.append(data.cashPayments.value(QStringLiteral("Nommer")).toLongLong());
    EXPECT_EQ(numbers, (QList<qint64>{2, 6}));
    data.bankTransfers.open();
    EXPECT_EQ(data.bankTransfers.recordCount(), 1);
}

TEST(Formdata, NetworkControlDirectoryComesFromTheSessionFileWhenThereIsOne)
{
    PayrollFixture fixture;
    const QString share = QDir(fixture.programFolder).filePath(QStringLiteral("BDEShare"));
    EXPECT_EQ(readNetworkControlDirectory(share, fixture.prompt), share);
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());

    QDir().mkpath(share);
    QFile file(QDir(share).filePath(QStringLiteral("bdesession.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("/srv/velder/net\r\nignored\r\n");
    file.close();
    EXPECT_EQ(readNetworkControlDirectory(share, fixture.prompt),
              QStringLiteral("/srv/velder/net"));
    EXPECT_EQ(fixture.prompt.texts(),
              QStringList{QStringLiteral("Network Control Directory is : /srv/velder/net")});
}
