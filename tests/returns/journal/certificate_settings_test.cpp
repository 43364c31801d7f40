// The certificate keys of "VERWERK.INI": the period chosen from RECONPER,
// the per-year keys every opening writes, and the UIF file's name.
#include "platform/ini/ini_file.h"
#include "returns/journal/certificate_settings.h"
#include "returns/journal/uif_file_name.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks the certificate settings without a dialog, partly with tables of cases and partly against
// an INI file in a temporary folder. Reading falls back to defaults and creates no file, while
// writing the year keys replaces whatever was stored. The period index and the UIF file name are
// worked out from their arguments alone, and both have an answer for input they can't use: -1 and
// an empty name.
TEST(ReconciliationPeriod, TheLastEqualItemOrNone)
{
    // The expected indexes fit two returns a year from 202102 at 0: February 2026 is five years
    // on, so 10, and August 2026 is 11. Periods before or after the list, and an empty one, give
    // -1.
    const struct {
        const char *period;
        int index;
    } cases[] = {{"202102", 0},  {"202602", 10}, {"202608", 11}, {"202802", 14},
                 {"202808", -1}, {"201602", -1}, {"", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(reconciliationPeriodIndex(QString::fromLatin1(c.period)), c.index) << c.period;
}

TEST(CertificateSettings, MissingKeysReadTheirDefaults)
{
    QTemporaryDir payroll;
    const CertificateSettings settings = readCertificateSettings(payroll.path());
    EXPECT_EQ(settings.uifSuffix, "001");
    EXPECT_EQ(settings.reconPeriod, "202602");
    EXPECT_EQ(settings.sarsFileName, "IRP5.26F");
    EXPECT_EQ(settings.previousUifReturn, "GEEN");
    EXPECT_FALSE(
        QDir(payroll.path()).exists(QStringLiteral("verwerk.ini"))); // reading writes nothing
}

TEST(CertificateSettings, EveryYearKeyIsWrittenOverWhatStoodThere)
{
    QTemporaryDir payroll;
    IniFile ini(processSettingsPath(payroll.path()));
    // Two values that differ from what the writer puts there, to prove that existing keys are
    // overwritten and not kept.
    ini.writeString(CertificateSection, QStringLiteral("SIBWM2016A"), QStringLiteral("750"));
    ini.writeString(CertificateSection, QStringLiteral("LEGGER16A"), QStringLiteral("mine"));
    writeCertificateYearKeys(payroll.path());

    // Nine years with two suffixes make 18 keys; the check after the loop proves that the series
    // stops at 2022.
    for (int year = 2014; year <= 2022; ++year)
        for (const char *suffix : {"", "A"}) {
            const QString key = QStringLiteral("SIBWM%1%2").arg(year).arg(QLatin1String(suffix));
            EXPECT_EQ(ini.readString(CertificateSection, key), "0") << key.toStdString();
        }
    EXPECT_FALSE(ini.keys(CertificateSection).contains(QStringLiteral("SIBWM2023")));
    // The file's extension mostly repeats the end of the key, but LEGGER16A is expected to hold
    // IRP5.17A, the same name as LEGGER17A.
    const struct {
        const char *key;
        const char *fileName;
    } names[] = {{"LEGGER14", "IRP5.14"},   {"LEGGER14A", "IRP5.14A"}, {"LEGGER15F", "IRP5.15F"},
                 {"LEGGER16F", "IRP5.16F"}, {"LEGGER16A", "IRP5.17A"}, {"LEGGER17A", "IRP5.17A"},
                 {"LEGGER24A", "IRP5.24A"}, {"LEGGER26F", "IRP5.26F"}, {"LEGGER26A", "IRP5.26A"}};
    for (const auto &name : names)
        EXPECT_EQ(ini.readString(CertificateSection, QString::fromLatin1(name.key)), name.fileName)
            << name.key;
    // filter() matches by substring, so this counts every key containing LEGGER and catches extra
    // or lost ones that the samples above miss.
    EXPECT_EQ(ini.keys(CertificateSection).filter(QStringLiteral("LEGGER")).size(), 26);
}

TEST(UifFileName, TheLastEightDigitsOfASoundReferenceOrNoName)
{
    // The slash is dropped, so 1916733/3 becomes 19167333, and seven digits are padded with a
    // leading zero. A letter, nine digits or an empty number gives no name at all.
    const struct {
        const char *number;
        const char *path;
    } cases[] = {{"1916733/3", "/data/Plaas/19167333.003"},
                 {"2648757", "/data/Plaas/02648757.003"},
                 {"U1234/5", ""},
                 {"123456789", ""},
                 {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(uifFileName(QStringLiteral("/data/Plaas"), QString::fromLatin1(c.number),
                              QStringLiteral("003")),
                  c.path)
            << c.number;
}

} // namespace
} // namespace velder
