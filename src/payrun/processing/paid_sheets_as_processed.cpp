// The paid pay sheets against the record of the last processing.
#include "payrun/processing/paid_sheets_as_processed.h"

#include "core/emp_handover.h"
#include "core/servers/open_payroll_hold.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/pay_marks.h"
#include "payrun/processing/pay_run_refusals.h"
#include "payrun/processing/processed_rows.h"
#include "payrun/processing/processing_record.h"
#include "platform/prompt/prompt.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace velder {

namespace {

// Finds the pay sheets that no longer match the digests a processing left, and words the refusal
// the user reads. The two public checks work alike: digestPaySheetsAsTheyAre() fills a
// ProcessedPaySheets from the rows as they stand, digest() works out the digests, and these are
// compared by pay sheet number. paidSheetsAsProcessed() compares them with the record in the
// hand-over folder and sorts the mismatches into Differences; processedSheetsStillStand() compares
// them with the digests its caller holds. Names are read only once there is something to refuse.
const QString ProcessEveryEmployee =
    QStringLiteral("Please click on VERWERK/PROCESS and process every employee, then UPDATE the "
                   "period.");
const QString ProcessAndReportAgain =
    QStringLiteral("Please click on VERWERK/PROCESS, process every employee and run the reports "
                   "again, then UPDATE the period.");

// How the pay sheets stand against the record.
struct Differences {
    QList<int> withoutEmployee; // paid, no employee record
    QList<int> unprocessed;     // paid, not in the record
    QList<int> changed;         // paid, another digest than the record's
    QList<int> unpaid;          // in the record, now unpaid with another digest, or gone

    // A list added to this struct must be tested here too, or paidSheetsAsProcessed() lets its pay
    // sheets through unmentioned.
    bool none() const
    {
        return withoutEmployee.isEmpty() && unprocessed.isEmpty() && changed.isEmpty() &&
               unpaid.isEmpty();
    }
};

// Without a record the hash is empty, so every paid pay sheet then counts as unprocessed. The
// record's two lists run in parallel: the digest at an index belongs to the number at that index.
QHash<int, QString> recordedDigests(const Session &session)
{
    QHash<int, QString> digests;
    const std::optional<ProcessingRecord> record = readProcessingRecord(empHandOverFolder(session));
    if (record)
        for (qsizetype sheet = 0; sheet < record->paySheets.size(); ++sheet)
            digests.insert(record->paySheets[sheet], record->paySheetDigests[sheet]);
    return digests;
}

// Every pay sheet, paid or not, is digested: one the processing left unpaid
// (a run over every row) may stay so.
Differences differencesFromRecord(DataModule &data)
{
    Differences differences;
    QSet<int> paid;
    ProcessedPaySheets now;
    // The callback keeps the numbers marked paid, because a digest that differs does not tell
    // whether its pay sheet belongs under changed or unpaid.
    digestPaySheetsAsTheyAre(data, Filter(), now, [&](const ProcessRow &row, bool hasEmployee) {
        if (row.Betaal != PaidMark)
            return;
        paid.insert(row.Nommer);
        if (!hasEmployee)
            differences.withoutEmployee.append(row.Nommer);
    });
    now.digest();
    QHash<int, QString> recorded = recordedDigests(data.session());
    // Say the record holds 1, 2 and 3, and the rows now are 1 as it was, 2 unpaid with another
    // digest, and 4 paid. Then 1 matches and is dropped, 2 goes to unpaid, 4 to unprocessed, and 3
    // stays behind in `recorded`, so unpaid ends as 2, 3.
    for (qsizetype sheet = 0; sheet < now.numbers().size(); ++sheet) {
        const int number = now.numbers()[sheet];
        const auto processed = recorded.constFind(number);
        if (processed == recorded.cend()) {
            if (paid.contains(number))
                differences.unprocessed.append(number);
            continue;
        }
        if (*processed != now.paySheetDigests()[sheet])
            (paid.contains(number) ? differences.changed : differences.unpaid).append(number);
        // Taken out whether or not the digest matched, so that after the loop only recorded pay
        // sheets without a row are left. The iterator is dead after this line.
        recorded.erase(processed);
    }
    differences.unpaid += recorded.keys();
    // QHash gives its keys in no fixed order; sorting makes the message list the numbers
    // ascending.
    std::sort(differences.unpaid.begin(), differences.unpaid.end());
    return differences;
}

// The pay sheets of `numbers` as "2 Brown P", read only when they are named.
QStringList namedPaySheets(DataModule &data, const QList<int> &numbers)
{
    // A table of its own, so that reading the names does not move the data module's pay sheet off
    // its current row.
    Table paySheets(data.session().databases, data.paySheet.definition());
    paySheets.setDatabaseFolder(data.paySheet.databaseFolder());
    paySheets.open();
    QHash<int, QString> names;
    for (const QVariantList &row : paySheets.valuesOfRows({"Nommer", "Naam"}))
        names.insert(row[0].toInt(), row[1].toString().trimmed());
    QStringList named;
    for (const int number : numbers)
        named.append(QStringLiteral("%1 %2").arg(number).arg(names.value(number)).trimmed());
    return named;
}

// Does not speak of withoutEmployee: the caller deals with that list first. Each list is tested
// before `named` runs, since every call of it reads the pay sheet table again.
QString refusalText(DataModule &data, const Differences &differences)
{
    const auto named = [&data](const QList<int> &numbers) {
        return namedPaySheets(data, numbers).join(QStringLiteral(", "));
    };
    QStringList said;
    if (!differences.unprocessed.isEmpty())
        said.append(QStringLiteral("The last processing did not process these paid pay sheets: "
                                   "%1.")
                        .arg(named(differences.unprocessed)));
    if (!differences.changed.isEmpty())
        said.append(QStringLiteral("These pay sheets changed after the last processing: %1.")
                        .arg(named(differences.changed)));
    if (!differences.unpaid.isEmpty())
        said.append(QStringLiteral("These pay sheets were paid when the last processing "
                                   "processed them and are no longer paid: %1.")
                        .arg(named(differences.unpaid)));
    // Changed or unpaid pay sheets may already stand in printed reports, so these ask for the
    // reports again; pay sheets merely unprocessed do not.
    const bool reportsAgain = !differences.changed.isEmpty() || !differences.unpaid.isEmpty();
    said.append(reportsAgain ? ProcessAndReportAgain : ProcessEveryEmployee);
    return said.join(u' ');
}

// On a payroll that cannot be held, the likelier cause comes first: another
// computer's update or posting under way.
QString withUnheldCause(Session &session, const QString &refusal)
{
    const QString cause = unheldPayrollCause(session);
    return cause.isEmpty() ? refusal : cause + u' ' + refusal;
}

} // namespace

bool processedSheetsStillStand(DataModule &data, const ProcessedPaySheets &processed)
{
    ProcessedPaySheets now;
    digestPaySheetsAsTheyAre(data, Filter(), now);
    now.digest();
    QHash<int, QString> digests;
    for (qsizetype sheet = 0; sheet < now.numbers().size(); ++sheet)
        digests.insert(now.numbers()[sheet], now.paySheetDigests()[sheet]);
    // Only the pay sheets in `processed` are judged; one added since is passed over. One that is
    // gone gives an empty string from value(), which differs from its digest, so it is named as
    // changed.
    QList<int> changed;
    for (qsizetype sheet = 0; sheet < processed.numbers().size(); ++sheet) {
        const int number = processed.numbers()[sheet];
        if (digests.value(number) != processed.paySheetDigests()[sheet])
            changed.append(number);
    }
    if (changed.isEmpty())
        return true;
    data.session().prompt.warn(
        QStringLiteral("Another computer stored values of these pay sheets or their employees "
                       "while the processing ran: %1. Please click on VERWERK/PROCESS and process "
                       "them again.")
            .arg(namedPaySheets(data, changed).join(QStringLiteral(", "))));
    return false;
}

bool paidSheetsAsProcessed(DataModule &data)
{
    Prompt &prompt = data.session().prompt;
    const Differences differences = differencesFromRecord(data);
    if (differences.none())
        return true;
    // A missing employee record is reported alone, as an error. Other differences found in the
    // same pass are not mentioned, and show up at the next call if they still stand.
    if (!differences.withoutEmployee.isEmpty())
        prompt.error(withoutEmployeeText(namedPaySheets(data, differences.withoutEmployee),
                                         QStringLiteral("posted")));
    else
        prompt.warn(withUnheldCause(data.session(), refusalText(data, differences)));
    return false;
}

} // namespace velder
