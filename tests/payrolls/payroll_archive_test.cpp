// A payroll's archive restores the payroll and only its own declaration rows.
#include "platform/error.h"
#include "platform/zip/zip_archive.h"
#include "payrolls/payroll_archive.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace velder;

namespace {

void addDeclaration(PayrollFixture &fixture, const QString &payroll, const char *amount)
{
    auto declarations = fixture.openTable(QStringLiteral("EMP_Detail"), DatabaseKind::ProgramFolder);
    declarations->append();
    declarations->field("Payroll").setString(payroll);
    declarations->field("Amount").setString(QString::fromLatin1(amount));
    declarations->post();
}

QStringList declarations(PayrollFixture &fixture)
{
    auto table = fixture.openTable(QStringLiteral("EMP_Detail"), DatabaseKind::ProgramFolder);
    QStringList rows;
    for (table->first(); !table->eof(); table->next())
        rows.append(table->field("Payroll").asString() + u' ' + table->field("Amount").asString());
    rows.sort();
    return rows;
}

class PayrollArchiveTest : public ::testing::Test {
protected:
    PayrollFixture fixture;
    PayrollPlace place{fixture.dataRoot, PayrollFixture::PayrollName};
    QString archive = QDir(fixture.programFolder).filePath(PayrollFixture::PayrollName + QStringLiteral(".ZIP"));
};

} // namespace

TEST_F(PayrollArchiveTest, RestoreBringsBackThePayrollAndOnlyItsDeclarations)
{
    addDeclaration(fixture, PayrollFixture::PayrollName, "100");
    addDeclaration(fixture, QStringLiteral("Other"), "7");
    QFile settings(QDir(fixture.payrollFolder).filePath(QStringLiteral("RESET.INI")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[RESET]\r\nDEELTAL=9\r\n");
    settings.close();
    writePayrollArchive(*fixture.databases, place, archive);

    fixture.openTable(QStringLiteral("AANSTEL"))->deleteRecord();
    addDeclaration(fixture, PayrollFixture::PayrollName, "200");
    addDeclaration(fixture, QStringLiteral("Other"), "8");
    QFile::remove(settings.fileName());

    restorePayrollArchive(*fixture.databases, place, archive);
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
    EXPECT_TRUE(QFile::exists(settings.fileName()));
    EXPECT_EQ(declarations(fixture), (QStringList{QStringLiteral("Other 7.00"), QStringLiteral("Other 8.00"),
                                                  QStringLiteral("Toetsplaas 100.00")}));
    EXPECT_EQ(QDir(fixture.dataRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{PayrollFixture::PayrollName});
}

TEST_F(PayrollArchiveTest, UnsafeOrForeignArchivesChangeNothing)
{
    const QString payload = QDir(fixture.root.path()).filePath(QStringLiteral("payload"));
    QFile file(payload);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();

    writeZipArchive(archive, {{payload, PayrollFixture::PayrollName + QStringLiteral("/velder.db")},
                              {payload, PayrollFixture::PayrollName + QStringLiteral("/../../evil")}});
    EXPECT_THROW(restorePayrollArchive(*fixture.databases, place, archive), Error);

    writeZipArchive(archive, {{payload, QStringLiteral("Other/velder.db")}});
    try {
        restorePayrollArchive(*fixture.databases, place, archive);
        ADD_FAILURE() << "restored another payroll's archive";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("holds the payroll Other")));
    }
    EXPECT_FALSE(QFile::exists(QDir(fixture.root.path()).filePath(QStringLiteral("evil"))));
    EXPECT_EQ(fixture.openTable(QStringLiteral("AANSTEL"))->recordCount(), 3);
}
