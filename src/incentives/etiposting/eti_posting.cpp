// The ETI posting and adjustment.
#include "incentives/etiposting/eti_posting.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/recordrules/period_rules.h"
#include "incentives/eti_posted_months.h"
#include "incentives/eti_question.h"
#include "incentives/eti_settings.h"
#include "incentives/etiposting/eti_difference_file.h"
#include "incentives/etipreparation/eti_month_figures.h"
#include "payrolls/declaration_rows.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"
#include "platform/prompt/default_no.h"
#include "platform/text/cp1252.h"

#include <QDir>

namespace velder {

namespace {

// Books the change in incentive as history rows, makes the new values the posted ones and declares
// each month's total. The order matters because the steps share the `ETI` and `ETI_m` fields:
// whatever needs the difference between them runs before the acceptance, and the declarations run
// after the month summary is recomputed from the accepted values. `postOrAdjustEti` drives the
// helpers and holds them in one transaction, with the difference file prepared before it and named
// after it.
const QString EtiDeclarationCode = QStringLiteral("ETI");

void appendHistoryRows(Session &session, DataModule &data, const EtiBounds &bounds,
                       const EtiPostedMonths &posted, const EtiWording &wording)
{
    Table &master = data.employees;
    Table &months = data.etiReportOfEmployees;
    for (master.first(); !master.eof(); master.next()) {
        const qint64 employee = master.field("Nommer").asInteger();
        if (!bounds.employees.holds(employee))
            continue;
        for (months.first(); !months.eof(); months.next()) {
            const qint64 month = months.field("Month").asInteger();
            // A month must be both chosen and whole. Unchanged values are not filtered out here:
            // they still append a row, of 0.
            if (bounds.months.holds(month) && posted.takes(month))
                appendEtiHistoryRow(
                    session, data.transactions, int(months.field("EndPer").asInteger()),
                    int(employee), wording,
                    etiDifference(months.field("ETI").asMoney(), months.field("ETI_m").asMoney()));
        }
    }
    // The walk ends past the last row, so the master is put back on an employee for the steps that
    // follow.
    master.first();
}

// The tax year of a month's declaration: its last period's, by that
// period's last day; the company's where the period has no days.
QString declaredTaxYear(const QDate &lastDay, DataModule &data)
{
    if (const std::optional<int> year = periodTaxYear(lastDay))
        return QString::number(*year);
    return data.company.field("Belastingjaar").asString();
}

// The "ETI" declaration of each chosen month of the summary, in cents.  A
// period number that no period has leaves its date empty.
void declareMonths(Session &session, DataModule &data, const EtiRange &months,
                   const EtiPostedMonths &posted)
{
    const PeriodCalendar dates = readPeriodCalendar(data.periods);
    // One stamp for the whole run, so that the declaration rows of a posting carry the same time.
    const QDateTime stamp = session.now();
    Table &summary = data.etiMonths;
    for (summary.first(); !summary.eof(); summary.next()) {
        const qint64 month = summary.field("Nommer").asInteger();
        if (!months.holds(month) || !posted.takes(month))
            continue;
        const int first = int(summary.field("BPer").asInteger());
        const int last = int(summary.field("EPer").asInteger());
        putDeclarationRow(session.databases,
                          {session.payrollName, declaredTaxYear(dates.value(last).end, data),
                           summary.field("Maand").asString().left(3), EtiDeclarationCode,
                           roundCents(summary.field("ETI_per").asMoney()), first, last,
                           dates.value(first).begin, dates.value(last).end},
                          stamp);
    }
    summary.first();
}

} // namespace

std::optional<EtiYearTotals> postOrAdjustEti(Session &session, DataModule &data,
                                             const EtiSelection &selection,
                                             const EtiWording &wording)
{
    const std::optional<EtiPostedMonths> posted = etiStepMonths(data);
    // The months are tested first, so no question appears when the posting is refused anyway.
    if (!posted || !confirmed(session.prompt, AdjustEtiQuestion))
        return std::nullopt;
    if (askDefaultNo(session.prompt, FinalEtiWarning, QuestionKind::Warning) != Answer::Yes)
        return std::nullopt;
    const EtiBounds bounds = readEtiBounds(selection);
    const int fileNumber = readEtiFileNumber(session.payrollFolder);
    // The difference lines are gathered here, while `ETI` still holds the posted values; once
    // `acceptNewEti` has run there is no difference left to list.
    PendingAnsiFile file(QDir(session.payrollFolder).filePath(etiDifferenceFileName(fileNumber)),
                         etiDifferenceLines(data, bounds.employees, session.now().date()));
    EtiYearTotals totals;
    {
        Transaction transaction(session.databases);
        // Must come before the acceptance, for the same reason: afterwards each row would book 0.
        appendHistoryRows(session, data, bounds, *posted, wording);
        acceptNewEti(data, selection, posted->leftOut);
        totals = summarizeEtiMonths(session, data);
        // Reads `ETI_per` from the summary that the line before recomputed; declared earlier, the
        // months would carry their old totals.
        declareMonths(session, data, bounds.months, *posted);
        transaction.commit();
    }
    file.commit();
    writeEtiFileNumber(session.payrollFolder, fileNumber + 1);
    session.prompt.inform(EtiDone);
    return totals;
}

} // namespace velder
