// The tax-year table and the handlers of the "Tax Period" page.
#include "returns/journal/tax_period.h"

#include "platform/db/table/table.h"
#include "platform/ini/ini_file.h"
#include "returns/journal/certificate_settings.h"
#include "returns/sars/certificate_periods.h"

namespace velder {

namespace {

// The keys each year reads, as the returns have always named them (some
// years read another letter's or year's key).
constexpr TaxYearKeys TaxYears[] = {
    {2027, "SIBWM2026", "0", "SIBWM2026A", "0", "LEGGER26F", "IRP5.26F"},
    {2026, "SIBWM2026", "0", "SIBWM2026A", "0", "LEGGER26F", "IRP5.26F"},
    {2025, "SIBWM2025", "0", "SIBWM2025A", "0", "LEGGER25F", "IRP5.25F"},
    {2024, "SIBWM2024", "0", "SIBWM2024A", "0", "LEGGER24A", "IRP5.24F"},
    {2023, "SIBWM2023", "0", "SIBWM2023A", "0", "LEGGER23A", "IRP5.23F"},
    {2022, "SIBWM2022", "0", "SIBWM2022A", "0", "LEGGER22F", "IRP5.22F"},
    {2021, "SIBWM2021", "0", "SIBWM2021A", "0", "LEGGER21A", "IRP5.21F"},
    {2020, "SIBWM2020", "0", "SIBWM2020F", "0", "LEGGER20F", "IRP5.20F"},
    {2019, "SIBWM2019", "0", "SIBWM2019F", "0", "LEGGER19F", "IRP5.19F"},
    {2018, "SIBWM2018", "0", "SIBWM2018A", "0", "LEGGER17A", "IRP5.18F"},
    {2017, "SIBWM2017", "0", "SIBWM2017A", "0", "LEGGER17F", "IRP5.17F"},
    {2016, "SIBWM2016", "0", "SIBWM2016A", "0", "LEGGER16F", "IRP5.16F"},
    {2015, "SIBWM2015", "0", "SIBWM2015A", "0", "LEGGER15F", "IRP5.15F"},
    {2014, "SIBWM2014", "0", "SIBWM2014A", "0", "LEGGER14", "IRP5.14"},
    {2013, "SIBWM2013", "0", "SIBWM2013A", "0", "LEGGER13", "IRP5.13"},
    {2012, "SIBWM2012", "45", "SIBWM2012A", "0", "LEGGER12", "IRP5.12"},
    {2011, "SIBWM2011", "540", "SIBWM2011A", "0", "LEGGER11", "IRP5.11"},
    {2010, "SIBWM2010", "1044", "SIBWM2010A", "0", "LEGGER10", "IRP5.10"},
    {2009, "SIBWM2009", "2520", "SIBWM2009A", "0", "LEGGER09", "IRP5.09"},
    {2008, "SIBWM2008", "3060", "SIBWM2008A", "0", "LEGGER08", "IRP5.08"},
    {2007, "SIBWM2007", "3600", "SIBWM2007A", "0", "LEGGER07", "IRP5.07"},
    {2006, "SIBWM2006", "4500", "SIBWM2006A", "0", "LEGGER06", "IRP5.06"},
    {2005, "SIBWM2005", "5000", "SIBWM2005A", "1800", "LEGGER05", "IRP5.05"},
    {2004, "SIBWM2004", "5400", "SIBWM2004A", "2300", "LEGGER04", "IRP5.04"},
    {2003, "SIBWM2003", "7340", "SIBWM2003A", "4340", "LEGGER03", "IRP5.03"},
    {2002, "SIBWM2002", "8720", "SIBWM2002A", "5720", "LEGGER02", "IRP5.02"},
    {2001, "SIBWM2001", "9900", "SIBWM2001A", "7000", "LEGGER01", "IRP5.01"},
};

// The August move knows the years from 2012 on.
constexpr int FirstAugustYear = 2012;

void copyYearKey(IniFile &ini, const char *key, const char *defaultValue, const QString &into)
{
    ini.writeString(CertificateSection, into,
                    ini.readString(CertificateSection, QString::fromLatin1(key),
                                   QString::fromLatin1(defaultValue)));
}

// The keys of the tax year named by `taxYear`: its row's, or for a year after
// the table the last row's, which the returns read until a year names its
// own; none for a year before the table or a text that is no year.
const TaxYearKeys *keysOfYear(const QString &taxYear)
{
    bool whole = false;
    const int year = taxYear.toInt(&whole);
    if (!whole || QString::number(year) != taxYear)
        return nullptr;
    for (const TaxYearKeys &row : TaxYears) {
        if (row.year <= year)
            return &row;
    }
    return nullptr;
}

} // namespace

std::span<const TaxYearKeys> taxYearTable()
{
    return TaxYears;
}

void changeTaxPeriod(Table &company, Table &creator, const QString &payrollFolder,
                     const QString &reconPeriod, ReturnState &state)
{
    const QString taxYear = company.field("Belastingjaar").asString();
    if (const TaxYearKeys *row = keysOfYear(taxYear)) {
        setCertificateTaxPeriod(creator, taxYear.toInt());
        IniFile ini(processSettingsPath(payrollFolder));
        copyYearKey(ini, row->sibwm, row->sibwmDefault, QStringLiteral("SIBWMAKS"));
        copyYearKey(ini, row->sibwm65, row->sibwm65Default, QStringLiteral("SIBWMAKS65"));
        copyYearKey(ini, row->legger, row->leggerDefault, QStringLiteral("LEGGER"));
    }
    if (isAugustReturn(reconPeriod))
        moveLastDayToAugust(creator, taxYear, state);
}

void moveLastDayToAugust(Table &creator, const QString &taxYear, ReturnState &state)
{
    creator.edit();
    bool whole = false;
    const int year = taxYear.toInt(&whole);
    if (whole && year >= FirstAugustYear)
        creator.field("FindatumLaaste").setDate(QDate(year - 1, 8, 31));
    creator.post();
    state.augustReturn = true;
}

void setPeriodForAugust2013(Table &creator)
{
    creator.edit();
    creator.field("FindatumLaaste").setDate(QDate(2013, 8, 31));
    creator.field("FindatumEerste").setDate(QDate(2013, 2, 28));
    creator.post();
}

std::optional<QString> returnLabel(const QString &reconPeriod)
{
    if (reconPeriod.isEmpty())
        return std::nullopt;
    return reconPeriod.mid(4, 2) == u"02" ? QStringLiteral("FEBRUARY RETURN")
                                          : QStringLiteral("AUGUST RETURN");
}

} // namespace velder
