// Reading and writing the certificate keys of "VERWERK.INI".
#include "returns/journal/certificate_settings.h"

#include "platform/ini/ini_file.h"
#include "platform/taxtables/tax_table.h"

#include <QDir>

namespace velder {

const QString CertificateSection = QStringLiteral("IRP5");

namespace {

const QString UifSection = QStringLiteral("WVF TEKSLEER");
const QString FileNameSection = QStringLiteral("FileName");
const QString ReconPeriodKey = QStringLiteral("RECONPER");
const QString CreateKey = QStringLiteral("CREATE");
const QString UifSuffixKey = QStringLiteral("AGTERVOEGSEL");
const QString PreviousUifReturnKey = QStringLiteral("VORIGEMAAND");

// The LEGGER keys with their file names: the February and August returns of
// each year, each named by its own year, except that 2016's August key has
// always held 2017's name.
QList<std::pair<QString, QString>> sarsFileNameKeys()
{
    QList<std::pair<QString, QString>> keys = {{"LEGGER14", "IRP5.14"}, {"LEGGER14A", "IRP5.14A"}};
    for (int year = 15; year <= 26; ++year) {
        for (const QChar letter : {u'F', u'A'}) {
            const int named = (year == 16 && letter == u'A') ? 17 : year;
            keys.append({QStringLiteral("LEGGER%1%2").arg(year).arg(letter),
                         QStringLiteral("IRP5.%1%2").arg(named).arg(letter)});
        }
    }
    return keys;
}

constexpr int FirstReconciliationYear = 2021;

} // namespace

QStringList reconciliationPeriods()
{
    // Each tax year offered from 2021 has its annual return, and each but the
    // last the next year's interim return.
    const QStringList years = taxYearChoices();
    const int lastYear = years.isEmpty() ? FirstReconciliationYear : years.last().toInt();
    QStringList periods;
    for (int year = FirstReconciliationYear; year <= lastYear; ++year) {
        periods.append(QString::number(year * 100 + 2));
        if (year < lastYear)
            periods.append(QString::number(year * 100 + 8));
    }
    return periods;
}

int reconciliationPeriodIndex(const QString &period)
{
    return int(reconciliationPeriods().lastIndexOf(period));
}

QString processSettingsPath(const QString &payrollFolder)
{
    return QDir(payrollFolder).filePath(QStringLiteral("verwerk.ini"));
}

CertificateSettings readCertificateSettings(const QString &payrollFolder)
{
    const IniFile ini(processSettingsPath(payrollFolder));
    return {ini.readString(UifSection, UifSuffixKey, QStringLiteral("001")),
            ini.readString(CertificateSection, ReconPeriodKey, QStringLiteral("202602")),
            ini.readString(FileNameSection, CreateKey, QStringLiteral("IRP5.26F")),
            ini.readString(UifSection, PreviousUifReturnKey, QStringLiteral("GEEN"))};
}

void writeCertificateYearKeys(const QString &payrollFolder)
{
    IniFile ini(processSettingsPath(payrollFolder));
    for (const QString &suffix : {QString(), QStringLiteral("A")})
        for (int year = 2014; year <= 2022; ++year)
            ini.writeString(CertificateSection, QStringLiteral("SIBWM%1%2").arg(year).arg(suffix),
                            QStringLiteral("0"));
    for (const auto &[key, fileName] : sarsFileNameKeys())
        ini.writeString(CertificateSection, key, fileName);
}

void writeUifSuffix(const QString &payrollFolder, const QString &suffix)
{
    IniFile(processSettingsPath(payrollFolder)).writeString(UifSection, UifSuffixKey, suffix);
}

void writePreviousUifReturn(const QString &payrollFolder, const QString &reportMonth)
{
    IniFile(processSettingsPath(payrollFolder))
        .writeString(UifSection, PreviousUifReturnKey, reportMonth);
}

void writeClosingSettings(const QString &payrollFolder, const QString &sarsFileName,
                          const QString &reconPeriod)
{
    IniFile ini(processSettingsPath(payrollFolder));
    ini.writeString(FileNameSection, CreateKey, sarsFileName);
    ini.writeString(CertificateSection, ReconPeriodKey, reconPeriod);
}

} // namespace velder
