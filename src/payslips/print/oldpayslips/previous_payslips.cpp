// Printing the stored payslips of an earlier period.
#include "payslips/print/oldpayslips/previous_payslips.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/print/layouts/payslip_rules.h"
#include "payslips/print/oldpayslips/previous_payslip_layouts.h"
#include "payslips/print/payslip_sources.h"
#include "platform/db/table/filter.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

const PrevPayslipFormat PreviousFormats[] = {
    {"A4 Betaalstaat", PrevPayslipLayout::FR_PrevPayslip, true},
    {"A4 Loonstaat", PrevPayslipLayout::FR_PrevPayslip1, true},
    {"A4 Loonkoevert", PrevPayslipLayout::FR_PrevPayslip2, true},
    {"2Koeverte op A4", PrevPayslipLayout::FR_PrevPayslip3, false},
};
const PrevPayslipFormat OtherFormat{"", PrevPayslipLayout::FR_PrevPayslip4, true};

// Runs `step`, then `restore`, also when the step fails.
void restoringAfter(const std::function<void()> &step, const std::function<void()> &restore)
{
    try {
        step();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void writePeriodDates(Table &company, const QVariant &begin, const QVariant &end)
{
    company.first();
    company.edit();
    company.field("BPerDatum").setStoredValue(begin);
    company.field("EPerDatum").setStoredValue(end);
    company.post();
}

// Runs `print` with the period's dates in the company record and puts the
// kept dates back afterwards, also when the print fails.
void withPeriodDates(Table &company, Table &period, const std::function<void()> &print)
{
    company.first();
    const QVariant keptBegin = company.field("BPerDatum").storedValue();
    const QVariant keptEnd = company.field("EPerDatum").storedValue();
    writePeriodDates(company, period.field("Begindatum").storedValue(),
                     period.field("Einddatum").storedValue());
    restoringAfter(print, [&] { writePeriodDates(company, keptBegin, keptEnd); });
}

// Runs `print` over the stored rows narrowed to `range`; afterwards the rows
// show whole again, on the row they were on.
void withRange(Table &stored, const Filter &range, const std::function<void()> &print)
{
    const QVariant shown = stored.field("Nr").storedValue();
    stored.setFilter(range);
    stored.setFiltered(true);
    restoringAfter(print, [&] {
        stored.setFiltered(false);
        stored.setFilter(Filter());
        stored.locate({QStringLiteral("Nr")}, {shown});
    });
}

} // namespace

const PrevPayslipFormat &prevPayslipFormat(const QString &koevert)
{
    for (const PrevPayslipFormat &format : PreviousFormats)
        if (koevert == QLatin1String(format.koevert))
            return format;
    return OtherFormat;
}

std::array<QString, 10> prevPayslipMarkers(Table &accounts, bool marksMoney)
{
    std::array<QString, 10> markers = natureMarkers(accounts);
    if (marksMoney)
        for (QString &marker : markers)
            marker = marker == u"#" ? QStringLiteral(" ") : QStringLiteral("#");
    return markers;
}

bool printPreviousPayslips(Session &session, DataModule &data, const PrevPayslipPreview &preview)
{
    ScopedOpen company(data.company), accounts(data.accounts);
    Table &stored = data.paymentHistory;
    // A cursor of its own, so that the periods the pay sheet shows keep their place.
    Table periods(session.databases, data.periods.definition());
    periods.setDatabaseFolder(data.periods.databaseFolder());
    periods.open();
    if (stored.isEmpty() ||
        !periods.locate({QStringLiteral("Periodenr")}, {stored.field("Periode").asInteger()})) {
        session.prompt.inform(InvalidPeriodText);
        return false;
    }
    const int period = int(stored.field("Periode").asInteger());
    data.company.first();
    const PrevPayslipFormat &format = prevPayslipFormat(data.company.field("Koevert").asString());
    const Filter range = Filter::where(QStringLiteral("Periode"), Filter::Equal, period)
                             .andWhere(QStringLiteral("Nommer"), Filter::GreaterOrEqual,
                                       data.company.field("BKlok").asInteger())
                             .andWhere(QStringLiteral("Nommer"), Filter::LessOrEqual,
                                       data.company.field("EKlok").asInteger());
    const PrevPayslipRules rules{prevPayslipMarkers(data.accounts, format.marksMoney),
                                 session.now()};
    withPeriodDates(data.company, periods, [&] {
        withRange(stored, range, [&] {
            PayslipSources sources(data, stored);
            PositionedLayout layout = emptyPrevPayslipLayout(format.layout);
            for (stored.first(); !stored.eof(); stored.next()) {
                sources.followPaySheet();
                addPrevPayslipBlock(layout, format.layout, sources, rules);
            }
            preview(PositionedDocument{layout.title, {layout}});
        });
    });
    return true;
}

} // namespace velder
