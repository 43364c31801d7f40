// The hand-over's run, written by the reports and checked by the update.
#include "payrun/processing/emp_handover_run.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/processing/processing_record.h"
#include "payrun/processing/run_selection.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "setup/periods/pay_periods.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace velder {

namespace {

const QString ProcessAgain =
    QStringLiteral("Please click on VERWERK/PROCESS and print the reports over every employee, "
                   "then UPDATE the period.");
const QString ReportsAgain =
    QStringLiteral("Please click on VERWERK/PROCESS and run the reports again, then UPDATE the "
                   "period.");

// The numbers of the pay sheets `filter` holds, on a view of their own.
QList<int> paySheetsWhere(DataModule &data, const Filter &filter)
{
    Table sheets(data.session().databases, data.paySheet.definition());
    sheets.setDatabaseFolder(data.paySheet.databaseFolder());
    sheets.setFilter(filter);
    sheets.setFiltered(true);
    sheets.open();
    QList<int> numbers;
    for (const QVariantList &row : sheets.valuesOfRows({QStringLiteral("Nommer")}))
        numbers.append(row.front().toInt());
    return numbers;
}

QString lastProcessing(const Session &session)
{
    const std::optional<ProcessingRecord> record = readProcessingRecord(empHandOverFolder(session));
    return record ? record->identity() : QString();
}

EmpHandOverRun currentPeriodOf(DataModule &data)
{
    const ScopedOpen companyOpen(data.company);
    Table &company = data.company;
    company.first();
    return {int(company.field("Periode").asInteger()), company.field("BPerDatum").asDate(),
            company.field("EPerDatum").asDate(), false, QString()};
}

// Why a hand-over of `run` may not be posted for `period` (the company's
// current one) after the processing `processing`; nothing when it may.
std::optional<QString> empHandOverRefusal(const std::optional<EmpHandOverRun> &run,
                                          const EmpHandOverRun &period, const QString &processing)
{
    if (!run)
        return QStringLiteral("The EMP201 figures in %1 do not say which period they are of. %2")
            .arg(EmpHandOverFileName, ProcessAgain);
    if (run->period != period.period)
        return QStringLiteral("The EMP201 figures in %1 are of the period %2, not of the period "
                              "to update, %3. %4")
            .arg(EmpHandOverFileName, periodDaysText(run->first, run->last),
                 periodDaysText(period.first, period.last), ProcessAgain);
    if (!run->everyPaySheet)
        return QStringLiteral("The EMP201 figures in %1 are of a run over some of the paid "
                              "employees only. %2")
            .arg(EmpHandOverFileName, ProcessAgain);
    if (run->processing != processing)
        return QStringLiteral("The EMP201 figures in %1 are of an earlier processing. %2")
            .arg(EmpHandOverFileName, ReportsAgain);
    return std::nullopt;
}

} // namespace

EmpHandOverRun empHandOverRunOf(DataModule &data, const RunRanges &ranges)
{
    EmpHandOverRun run = currentPeriodOf(data);
    run.everyPaySheet = paySheetsWhere(data, runSelectionFilter(ranges)).size() ==
                        paySheetsWhere(data, paidSheetsFilter()).size();
    run.processing = lastProcessing(data.session());
    return run;
}

bool empHandOverFitsUpdate(DataModule &data)
{
    Session &session = data.session();
    const QString folder = empHandOverFolder(session);
    if (!QFile::exists(QDir(folder).filePath(EmpHandOverFileName)))
        return true;
    const std::optional<QString> refusal = empHandOverRefusal(
        readEmpHandOverRun(folder), currentPeriodOf(data), lastProcessing(session));
    if (refusal)
        session.prompt.warn(*refusal);
    return !refusal;
}

void removePostedEmpHandOver(Session &session)
{
    try {
        removeEmpHandOver(empHandOverFolder(session));
    } catch (const Error &error) {
        session.prompt.warn(error.message());
    }
}

} // namespace velder
