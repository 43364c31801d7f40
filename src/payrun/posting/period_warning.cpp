// The period and the unpaid pay sheets for the warning.
#include "payrun/posting/period_warning.h"

#include "core/scoped_open.h"
#include "data/data_module.h"

#include <QLocale>

namespace velder {

namespace {

const QString NoPeriodRow = QStringLiteral("Fout!");

void readPeriodDates(DataModule &data, PeriodWarning &warning)
{
    const ScopedOpen periods(data.periods);
    if (!data.periods.findKey({warning.period})) {
        warning.begin = warning.end = NoPeriodRow;
        return;
    }
    const QLocale locale;
    warning.begin =
        locale.toString(data.periods.field("Begindatum").asDate(), QLocale::ShortFormat);
    warning.end = locale.toString(data.periods.field("Einddatum").asDate(), QLocale::ShortFormat);
}

} // namespace

PeriodWarning periodWarningOf(DataModule &data)
{
    PeriodWarning warning;
    {
        const ScopedOpen company(data.company);
        data.company.first();
        warning.period = int(data.company.field("Periode").asInteger());
    }
    readPeriodDates(data, warning);
    Table &paySheet = data.paySheet;
    const ScopedOpen paySheetOpen(paySheet);
    paySheet.setFiltered(false);
    paySheet.setFilter({});
    // Three fields of every row in one read: no row is moved to, nor its
    // figures worked out.
    const FieldType numberType = paySheet.field("Nommer").type();
    const FieldType nameType = paySheet.field("Naam").type();
    paySheet.forEachRowValues({"Nommer", "Naam", "Betaal"}, [&](const QVariantList &row) {
        if (row[2].toString() == QLatin1String("Betaal nie"))
            warning.unpaid.append(storedText(numberType, row[0]) + u' ' +
                                  storedText(nameType, row[1]));
    });
    return warning;
}

} // namespace velder
