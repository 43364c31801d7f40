// The comma-separated files the program hands to the spreadsheet program,
// written over names a clerk could type to run a formula, opened by
// LibreOffice as a person would open them: no cell is a formula, and a name
// holding a comma stays one cell.
#include "capture/hours_exchange.h"
#include "data/data_module.h"
#include "employees/blacklist/blacklist_file.h"
#include "incentives/equity/general_equity_file.h"
#include "platform/text/cp1252.h"
#include "returns/certificates/certificate_data_export.h"
#include "returns/certificates/eti_month_exports.h"
#include "returns/emp201/annual_report_export.h"
#include "returns/uif/declaration/uif_declaration_file.h"
#include "support/uif_declaration_payroll.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace velder {
namespace {

const QString CommaName = QStringLiteral("Smit,=1+1");
const QString CommaPayroll = QStringLiteral("Plaas,=2+2");

// Each file converted to the flat XML of a LibreOffice sheet, in one run of
// the program: the converted texts by file name.
std::map<QString, QString> openedByLibreOffice(const QStringList &paths, const QString &work)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    EXPECT_FALSE(soffice.isEmpty()) << "LibreOffice is missing (libreoffice-calc-nogui)";
    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    const QString converted = QDir(work).filePath(QStringLiteral("converted"));
    // comma, double quote, Windows-1252, from the first line
    office.start(
        soffice,
        QStringList{
            QStringLiteral("-env:UserInstallation=") +
                QUrl::fromLocalFile(QDir(work).filePath(QStringLiteral("profile"))).toString(),
            QStringLiteral("--headless"), QStringLiteral("--norestore"),
            QStringLiteral("--infilter=CSV:44,34,1,1"), QStringLiteral("--convert-to"),
            QStringLiteral("fods"), QStringLiteral("--outdir"), converted} +
            paths);
    EXPECT_TRUE(office.waitForFinished(180000)) << "LibreOffice did not finish";
    EXPECT_EQ(office.exitCode(), 0) << office.readAll().toStdString();
    std::map<QString, QString> sheets;
    for (const QString &path : paths) {
        QFile sheet(
            QDir(converted).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".fods")));
        EXPECT_TRUE(sheet.open(QIODevice::ReadOnly)) << path.toStdString();
        sheets[QFileInfo(path).fileName()] = QString::fromUtf8(sheet.readAll());
    }
    return sheets;
}

class SpreadsheetCsvFormulas : public ::testing::Test {
protected:
    SpreadsheetCsvFormulas()
    {
        fillUifDeclarationPayroll(fixture);
        setEmployeeValues(fixture, 1, {{"Handelsnaam", CommaName}, {"Volle voorname", "=3+3"}});
        setEmployeeValues(fixture, 2, {{"Handelsnaam", "+4+4"}, {"Volle voorname", "@SUM(5;5)"}});
        fixture.addStandardPaySheetRows();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        const QStringList names = {CommaName, QStringLiteral("-6+6"), QStringLiteral("=7+7")};
        int row = 0;
        for (paySheet->first(); !paySheet->eof() && row < names.size(); paySheet->next()) {
            paySheet->edit();
            paySheet->field("Naam").setString(names[row++]);
            paySheet->field("Werkspan").setString(QStringLiteral("=8+8"));
            paySheet->post();
        }
        auto eti = fixture.openTable(QStringLiteral("ETIReport"));
        for (paySheet->first(); !paySheet->eof(); paySheet->next())
            appendRowValues(
                *eti,
                {{"No", paySheet->field("Nommer").asInteger()}, {"Month", 1}, {"ETI", "100.00"}});
        auto blacklist =
            fixture.openTable(QStringLiteral("Blacklist"), DatabaseKind::ProgramFolder);
        appendRowValues(*blacklist, {{"IDNommer", "7501015009087"},
                                     {"Van", CommaName},
                                     {"Vollename", "=9+9"},
                                     {"Rede", "-1+cmd"},
                                     {"Telefoon", "+27821234567"}});
        fixture.data->paySheet.open();
        fixture.data->etiReport.open();
    }

    QString written(const QString &name, const QStringList &lines)
    {
        const QString path = QDir(work.path()).filePath(name);
        writeAnsiLines(path, lines);
        return path;
    }

    PayrollFixture fixture;
    QTemporaryDir work;
};

TEST_F(SpreadsheetCsvFormulas, NoCellOfAnyExportRunsAsAFormula)
{
    Session &session = *fixture.session;
    DataModule &data = *fixture.data;
    const QString certificates = QDir(work.path()).filePath(QStringLiteral("IRP5CertData.csv"));
    writeCertificateCsv(certificateData(data), certificates);
    const UifDeclarationFile declaration =
        writeUifDeclaration(session, data, QStringLiteral("202703"), QStringLiteral("003"));
    ASSERT_FALSE(declaration.rejected);
    AnnualReportRow march;
    march.month = QStringLiteral("March");
    march.finYear = QStringLiteral("2027");

    // Each file with the cell that holds the separator.
    const std::map<QString, QString> files = {
        {written(QStringLiteral("Plaas_NameList.csv"), nameListLines(data.paySheet, CommaPayroll)),
         CommaName},
        {written(QStringLiteral("ETIJan.csv"), etiMonthLines(data, 1)), CommaName},
        {certificates, CommaName},
        {written(QStringLiteral("Annual_Report.csv"), annualReportCsvLines({march}, CommaPayroll)),
         CommaPayroll},
        {writeGeneralEquityFile(session, data), CommaName},
        {written(QStringLiteral("Afkeur.csv"), blacklistLines(session)), CommaName},
        {QDir(fixture.payrollFolder).filePath(UifReportCopyName), CommaName},
    };
    QStringList paths;
    for (const auto &[path, cell] : files)
        paths.append(path);
    const std::map<QString, QString> sheets = openedByLibreOffice(paths, work.path());

    const QRegularExpression formula(QStringLiteral("table:formula=\"[^\"]*\""));
    for (const auto &[path, cell] : files) {
        const QString name = QFileInfo(path).fileName();
        SCOPED_TRACE(name.toStdString());
        const QString &sheet = sheets.at(name);
        EXPECT_FALSE(formula.match(sheet).hasMatch())
            << formula.match(sheet).captured().toStdString();
        EXPECT_TRUE(sheet.contains(QStringLiteral("<text:p>") + cell + QStringLiteral("</text:p>")))
            << "the cell " << cell.toStdString() << " split";
    }
}

} // namespace
} // namespace velder
