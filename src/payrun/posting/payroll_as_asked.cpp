// The update's comparison, once it holds the payroll, of what it read
// before its questions.
#include "payrun/posting/payroll_as_asked.h"

#include "core/emp_handover.h"
#include "core/processing/processing_record_file.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_stamp.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/prompt/prompt.h"

#include <optional>

namespace velder {

namespace {

// Detects that the payroll moved between two readings of the same two marks: the pay sheets' stamp
// and the identity of the last processing. readPayrollAsAsked takes both readings, so they are
// built alike and can be compared directly. payrollStillAsAsked stops at the first difference and
// shows one message for it. Where the stamp moved, stampChangedMeanwhile words the message from
// the stamp itself, or falls back on periodChangedMeanwhile when the stamp names no change.
QString doneMeanwhile(const QString &done, const QString &next)
{
    return QStringLiteral("Another computer %1 meanwhile; nothing was posted. %2").arg(done, next);
}

const QString StartAgainNowCurrent =
    QStringLiteral("Start the update again for the period now current.");

// What the stamp another computer's step wrote says it did.
QString stampChangedMeanwhile(int period, const QVariant &stamp)
{
    const std::optional<StampedChange> stamped = stampedChangeOf(stamp);
    if (!stamped)
        return periodChangedMeanwhile(period);
    // A restore gets advice of its own, since the pay sheets have to be processed again before the
    // update can restart. The other changes only call for a new start.
    if (stamped->change != SheetChange::Restored)
        return doneMeanwhile(stampedChangeDone(stamp), StartAgainNowCurrent);
    return doneMeanwhile(stampedChangeDone(stamp),
                         QStringLiteral("The pay sheets are now as its backup holds them: process "
                                        "them, check the payslips and start the update again."));
}

} // namespace

QString periodChangedMeanwhile(int period)
{
    return QStringLiteral("Another computer updated period %1, set another current period or "
                          "restored the payroll meanwhile; nothing was posted. Start the update "
                          "again for the period now current.")
        .arg(period);
}

PayrollAsAsked readPayrollAsAsked(DataModule &data)
{
    Session &session = data.session();
    // A missing record becomes an empty identity, so two readings without a record are equal,
    // while a record that appeared or vanished in between counts as a change.
    const std::optional<ProcessingRecord> record = readProcessingRecord(empHandOverFolder(session));
    return {storedPaySheetStamp(session.databases, session.payrollFolder),
            record ? record->identity() : QString()};
}

bool payrollStillAsAsked(DataModule &data, int period, const PayrollAsAsked &asked)
{
    Session &session = data.session();
    Prompt &prompt = session.prompt;
    // Only PayrollReplaced is turned into a message and a false result; another error passes on to
    // the caller. The check comes before the new reading, so a replaced file is reported as such
    // and not as a changed stamp.
    try {
        session.databases.requireFileInPlace(session.payrollFolder);
    } catch (const PayrollReplaced &replaced) {
        prompt.error(replaced.message());
        return false;
    }
    const PayrollAsAsked now = readPayrollAsAsked(data);
    // The stamp is compared before the processing: when both have moved, the person is told of the
    // step that wrote the stamp.
    if (!sameStoredValue(now.paySheetStamp, asked.paySheetStamp)) {
        prompt.error(stampChangedMeanwhile(period, now.paySheetStamp));
        return false;
    }
    if (now.processing != asked.processing) {
        prompt.error(doneMeanwhile(
            QStringLiteral("processed the pay sheets again"),
            QStringLiteral("The figures this update showed are of the processing before: run the "
                           "reports again, then UPDATE the period.")));
        return false;
    }
    return true;
}

} // namespace velder
