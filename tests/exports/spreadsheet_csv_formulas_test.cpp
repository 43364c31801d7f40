// The comma-separated files the program hands to the spreadsheet program,
// written over names a clerk could type to run a formula or split a cell,
// opened by LibreOffice as a person would open them (without options, and
// with the separators its import dialog ticks at first and formulas
// evaluated): no cell is a formula, and each name stays one cell.
#include "capture/hours_exchange.h"
#include "data/data_module.h"
#include "employees/blacklist/blacklist_file.h"
#include "employees/group/exchange_files.h"
#include "employees/technician_code.h"
#include "incentives/equity/general_equity_file.h"
#include "platform/text/cp1252.h"
#include "returns/certificates/certificate_data_export.h"
#include "returns/certificates/eti_month_exports.h"
#include "returns/emp201/annual_report_export.h"
#include "returns/uif/declaration/social_security_file.h"
#include "returns/uif/declaration/uif_declaration_file.h"
#include "support/uif_declaration_payroll.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace velder {
namespace {

// A separator the import may split at before a formula; blanks and control
// characters before one.
const QStringList HostileNames = {
    QStringLiteral("Smit,=2+3,"), QStringLiteral("Smit;=2+3"),   QStringLiteral("Smit\t=2+3"),
    QStringLiteral("\t=2+3"),     QStringLiteral(" =2+3"),       QStringLiteral("=2+3"),
    QStringLiteral("+2+3"),       QStringLiteral("-2+3"),        QStringLiteral("@SUM(2;3)"),
    QStringLiteral("Smit|=2+3"),  QStringLiteral("Smit =41+41"),
};

struct Import {
    const char *what;
    QString filterOptions; // none: as LibreOffice opens a .csv by itself
};
const Import Imports[] = {
    {"without options", {}},
    // comma, semicolon and tab; double quote; Windows-1252; from the first
    // line; formulas evaluated
    {"the import dialog's separators", QStringLiteral("44/59/9,34,1,1,,,,,,,,,true")},
    // the same with "|" ticked as "Other"
    {"the import dialog's separators and \"|\"", QStringLiteral("44/59/9/124,34,1,1,,,,,,,,,true")},
    // the same with "Space" ticked
    {"the import dialog's separators and \"Space\"",
     QStringLiteral("44/59/9/32,34,1,1,,,,,,,,,true")},
};

// A sheet as LibreOffice made it: the texts of its cells and its formulas.
struct OpenedSheet {
    QStringList cells;
    QStringList formulas;
};

OpenedSheet readFlatSheet(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    OpenedSheet sheet;
    QXmlStreamReader xml(&file);
    QString cell;
    int depth = 0; // inside a cell
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.name();
        if (xml.isStartElement() && name == u"table-cell") {
            ++depth;
            cell.clear();
            const QStringView formula = xml.attributes().value(QLatin1String("table:formula"));
            if (!formula.isEmpty())
                sheet.formulas.append(formula.toString());
        } else if (xml.isEndElement() && name == u"table-cell") {
            --depth;
            sheet.cells.append(cell);
        } else if (depth > 0 && xml.isStartElement() && name == u"s") {
            const QStringView count = xml.attributes().value(QLatin1String("text:c"));
            cell += QString(count.isEmpty() ? 1 : count.toInt(), u' ');
        } else if (depth > 0 && xml.isStartElement() && name == u"tab") {
            cell += u'\t';
        } else if (depth > 0 && xml.isCharacters() && !xml.isWhitespace()) {
            cell += xml.text();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString();
    return sheet;
}

// Each file opened by LibreOffice and saved as a flat sheet, in one run of
// the program: the sheets by file name.
std::map<QString, OpenedSheet> openedByLibreOffice(const QStringList &paths, const Import &import,
                                                   const QString &work)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    EXPECT_FALSE(soffice.isEmpty()) << "LibreOffice is missing (libreoffice-calc-nogui)";
    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    const QString converted = QDir(work).filePath(QStringLiteral("converted"));
    QStringList arguments{
        QStringLiteral("-env:UserInstallation=") +
            QUrl::fromLocalFile(QDir(work).filePath(QStringLiteral("profile"))).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore")};
    if (!import.filterOptions.isEmpty())
        arguments.append(QStringLiteral("--infilter=CSV:") + import.filterOptions);
    office.start(soffice, arguments +
                              QStringList{QStringLiteral("--convert-to"), QStringLiteral("fods"),
                                          QStringLiteral("--outdir"), converted} +
                              paths);
    EXPECT_TRUE(office.waitForFinished(180000)) << "LibreOffice did not finish";
    EXPECT_EQ(office.exitCode(), 0) << office.readAll().toStdString();
    std::map<QString, OpenedSheet> sheets;
    for (const QString &path : paths)
        sheets[QFileInfo(path).fileName()] = readFlatSheet(
            QDir(converted).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".fods")));
    return sheets;
}

// The cell shows the name whole: with the apostrophe that makes it text, and
// without the blanks a declaration field drops.
bool showsWhole(const QString &cell, const QString &name)
{
    QString shown = cell.trimmed();
    if (shown.startsWith(u'\''))
        shown.remove(0, 1);
    return shown.trimmed() == name.trimmed();
}

class SpreadsheetCsvFormulas : public ::testing::Test {
protected:
    SpreadsheetCsvFormulas()
    {
        fillUifDeclarationPayroll(fixture);
        setEmployeeValues(fixture, 1, {{"Volle voorname", "=3+3"}});
        setEmployeeValues(fixture, 2, {{"Handelsnaam", "+4+4"}, {"Volle voorname", "@SUM(5;5)"}});
        fixture.addStandardPaySheetRows();
        auto paySheet = fixture.openTable(QStringLiteral("BSTAAT"));
        const QStringList names = {QStringLiteral("Smit"), QStringLiteral("-6+6"),
                                   QStringLiteral("=7+7")};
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
        blacklist = fixture.openTable(QStringLiteral("Blacklist"), DatabaseKind::ProgramFolder);
        appendRowValues(*blacklist, {{"IDNommer", "7501015009087"},
                                     {"Van", "Smit"},
                                     {"Vollename", "=9+9"},
                                     {"Rede", "-1+cmd"},
                                     {"Telefoon", "+27821234567"}});
        fixture.data->paySheet.open();
        fixture.data->etiReport.open();
    }

    // The name in each place a file takes a name from: the first employee's
    // surname, the first pay sheet row, the first blacklisted person.
    void nameEverywhere(const QString &name)
    {
        setEmployeeValues(fixture, 1, {{"Handelsnaam", name}});
        Table &paySheet = fixture.data->paySheet;
        paySheet.first();
        paySheet.edit();
        paySheet.field("Naam").setString(name);
        paySheet.post();
        blacklist->first();
        setRowValues(*blacklist, {{"Van", name}});
    }

    QString written(const QString &name, const QStringList &lines)
    {
        const QString path = QDir(work.path()).filePath(name);
        writeAnsiLines(path, lines);
        return path;
    }

    // Every file, the payroll named `name` too.
    QStringList exports(const QString &name)
    {
        Session &session = *fixture.session;
        DataModule &data = *fixture.data;
        const QString certificates = QDir(work.path()).filePath(QStringLiteral("IRP5CertData.csv"));
        writeCertificateCsv(certificateData(data), certificates);
        writeUifDeclaration(session, data, QStringLiteral("202703"), QStringLiteral("003"));
        writeSocialSecurityFile(session, data, QStringLiteral("202703"), QStringLiteral("003"));
        AnnualReportRow march;
        march.month = QStringLiteral("March");
        march.finYear = QStringLiteral("2027");
        return {written(QStringLiteral("NameList.csv"), nameListLines(data.paySheet, name)),
                written(QStringLiteral("ETIJan.csv"), etiMonthLines(data, 1)),
                certificates,
                written(QStringLiteral("Annual_Report.csv"), annualReportCsvLines({march}, name)),
                writeGeneralEquityFile(session, data),
                written(QStringLiteral("Afkeur.csv"),
                        blacklistLines(session, BlacklistLayout::Spreadsheet)),
                QDir(fixture.payrollFolder).filePath(UifReportCopyName),
                QDir(fixture.payrollFolder).filePath(SocialSecurityCopyName)};
    }

    PayrollFixture fixture;
    std::unique_ptr<Table> blacklist;
    QTemporaryDir work;
};

TEST_F(SpreadsheetCsvFormulas, NoCellOfAnyExportRunsAsAFormulaOrSplits)
{
    // Each file kept under a name of its own, with the name it was written over.
    std::map<QString, QString> nameOf;
    QStringList paths;
    const QDir files(work.filePath(QStringLiteral("files")));
    ASSERT_TRUE(files.mkpath(QStringLiteral(".")));
    for (int index = 0; index < HostileNames.size(); ++index) {
        nameEverywhere(HostileNames[index]);
        for (const QString &path : exports(HostileNames[index])) {
            const QString kept =
                files.filePath(QString::number(index) + u'-' + QFileInfo(path).fileName());
            ASSERT_TRUE(QFile::copy(path, kept)) << path.toStdString();
            paths.append(kept);
            nameOf[QFileInfo(kept).fileName()] = HostileNames[index];
        }
    }

    int run = 0;
    for (const Import &import : Imports) {
        SCOPED_TRACE(import.what);
        const std::map<QString, OpenedSheet> sheets =
            openedByLibreOffice(paths, import, work.filePath(QString::number(run++)));
        for (const auto &[file, hostile] : nameOf) {
            SCOPED_TRACE(file.toStdString());
            // The social security file's fields are separated by "|", so a name
            // keeps none of its own.
            const QString name =
                file.endsWith(SocialSecurityCopyName) ? QString(hostile).remove(u'|') : hostile;
            const OpenedSheet &sheet = sheets.at(file);
            EXPECT_EQ(sheet.formulas, QStringList());
            EXPECT_TRUE(
                std::any_of(sheet.cells.begin(), sheet.cells.end(),
                            [&name](const QString &cell) { return showsWhole(cell, name); }))
                << "no cell holds " << name.toStdString()
                << " whole: " << sheet.cells.join(u'|').toStdString();
        }
    }
}

// "ServiceRecord.csv" opens in the spreadsheet program on a double click but
// is read back by the program's import, so it holds no quotes of the
// spreadsheet's: whatever cells the import cuts its reasons into, none runs,
// and the program's import gives every reason back as it was.
TEST_F(SpreadsheetCsvFormulas, NoCellOfTheServiceRecordRunsAndItsImportGivesItBack)
{
    const QStringList reasons =
        HostileNames + QStringList{QStringLiteral("=HYPERLINK(\"http://example.com\";\"x\")"),
                                   QStringLiteral("x,=HYPERLINK(\"http://example.com\";\"x\")"),
                                   QStringLiteral("a;\"=2+3\""),
                                   QStringLiteral("\"=2+3\""),
                                   QStringLiteral("Smit;- 2+3"),
                                   QStringLiteral("5\" pyp,=2+3"),
                                   QStringLiteral("'=2+3"),
                                   QStringLiteral("Ontslaan - diefstal")};
    fixture.openTable(QStringLiteral("Ontslag"))->emptyTable();
    auto periods = fixture.openTable(QStringLiteral("Ontslag"));
    QStringList before;
    for (const QString &reason : reasons) {
        appendRowValues(*periods, {{"Nommer", 1},
                                   {"Indiensdatum", "2010-01-04"},
                                   {"RedeVirOntslag", reason},
                                   {"EquityReason", reason}});
        before.append(reason + u'|' + reason);
    }
    const auto stored = [this] {
        auto periods = fixture.openTable(QStringLiteral("Ontslag"));
        QStringList rows;
        for (periods->first(); !periods->eof(); periods->next())
            rows.append(periods->field("RedeVirOntslag").asString() + u'|' +
                        periods->field("EquityReason").asString());
        return rows.join(u'\n').toStdString();
    };
    ASSERT_EQ(stored(), before.join(u'\n').toStdString());
    exportServiceRecord(*fixture.session, *fixture.data);

    const QString path = QDir(fixture.payrollFolder).filePath(ServiceRecordFileName);
    int run = 0;
    for (const Import &import : Imports) {
        SCOPED_TRACE(import.what);
        const OpenedSheet sheet =
            openedByLibreOffice({path}, import, work.filePath(QString::number(run++)))
                .at(ServiceRecordFileName);
        EXPECT_EQ(sheet.formulas, QStringList());
        EXPECT_FALSE(sheet.cells.isEmpty());
    }

    fixture.openTable(QStringLiteral("Ontslag"))->emptyTable();
    fixture.prompt.queueInput(TechnicianCode);
    importServiceRecord(*fixture.session, *fixture.data);
    EXPECT_EQ(stored(), before.join(u'\n').toStdString())
        << fixture.prompt.texts().join(u'|').toStdString();
}

} // namespace
} // namespace velder
