// The period range's dates, found in one scan of the periods.
#include "payslips/report_period.h"

#include "core/scoped_open.h"
#include "data/formdata.h"

#include <QLocale>

namespace velder {

ReportPeriod reportPeriod(TFormdata &data)
{
    ScopedOpen companyOpen(data.Tablemagt);
    ScopedOpen periodsOpen(data.Table6);
    data.Tablemagt.first();
    const qint64 first = data.Tablemagt.field("BPeriode").asInteger();
    const qint64 last = data.Tablemagt.field("EPeriode").asInteger();
    const QLocale locale;
    ReportPeriod period;
    Table &periods = data.Table6;
    for (periods.first(); !periods.eof(); periods.next()) {
        const qint64 number = periods.field("Periodenr").asInteger();
        if (number == first)
            period.from = locale.toString(periods.field("Begindatum").asDate(), QLocale::ShortFormat);
        if (number == last) {
            period.to = locale.toString(periods.field("Einddatum").asDate(), QLocale::ShortFormat);
            break;
        }
    }
    return period;
}

QString reportCompanyName(TFormdata &data)
{
    ScopedOpen companyOpen(data.Tablemagt);
    data.Tablemagt.first();
    return data.Tablemagt.field("FirmaNaam").asString();
}

} // namespace velder
