// The period and the unpaid pay sheets for the warning.
#include "payrun/posting/period_warning.h"

#include "core/scoped_open.h"
#include "data/formdata.h"

#include <QLocale>

namespace velder {

namespace {

const QString NoPeriodRow = QStringLiteral("Fout!");

void readPeriodDates(TFormdata &data, PeriodWarning &warning)
{
    const ScopedOpen periods(data.Table6);
    if (!data.Table6.findKey({warning.period})) {
        warning.begin = warning.end = NoPeriodRow;
        return;
    }
    const QLocale locale;
    warning.begin = locale.toString(data.Table6.field("Begindatum").asDate(), QLocale::ShortFormat);
    warning.end = locale.toString(data.Table6.field("Einddatum").asDate(), QLocale::ShortFormat);
}

} // namespace

PeriodWarning periodWarningOf(TFormdata &data)
{
    PeriodWarning warning;
    {
        const ScopedOpen company(data.Tablemagt);
        data.Tablemagt.first();
        warning.period = int(data.Tablemagt.field("Periode").asInteger());
    }
    readPeriodDates(data, warning);
    Table &paySheet = data.Table16;
    const ScopedOpen paySheetOpen(paySheet);
    paySheet.setFiltered(false);
    paySheet.setFilter({});
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        if (paySheet.field("Betaal").asString() == QLatin1String("Betaal nie"))
            warning.unpaid.append(paySheet.field("Nommer").asString() + u' ' +
                                  paySheet.field("Naam").asString());
    return warning;
}

} // namespace velder
