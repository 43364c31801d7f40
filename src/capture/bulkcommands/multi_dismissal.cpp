// Marking employees for dismissal and dismissing them together.
#include "capture/bulkcommands/multi_dismissal.h"

#include "capture/speedentry/speed_entry_filter.h"
#include "capture/speedentry/speed_entry_master.h"
#include "capture/speedentry/speed_entry_walk.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "employees/employee_status.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// The marked employees the filter lets through, in number order.
QList<int> markedEmployees(Table &paySheet)
{
    QList<int> numbers;
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        if (paySheet.field("BetaalGrp").asString() == DismissalMark)
            numbers.append(int(paySheet.field("Nommer").asInteger()));
    return numbers;
}

// The master and the service periods follow the pay sheet's row; a row
// without a master record has neither to close.
void closeEmployment(DataModule &data, int number, const DismissalChoice &choice)
{
    data.paySheet.locate({QStringLiteral("Nommer")}, {number});
    Table &master = data.employees;
    if (master.isEmpty() || master.field("Nommer").asInteger() != number)
        return;
    closeServicePeriod(data.dismissals, number, choice);
    master.edit();
    master.field("Diensstatus").setString(choice.uifReason);
    master.field("Aktief").setString(InactiveEmployee);
    master.post();
}

} // namespace

const QStringList &multiDismissalStatuses()
{
    static const QStringList statuses = {
        QStringLiteral("02 = Oorlede"),
        QStringLiteral("03 = Afgetree"),
        QStringLiteral("04 = Ontslaan"),
        QStringLiteral("05 = Kontrak verstryk"),
        QStringLiteral("06 = Bedank"),
        QStringLiteral("07 = Konstruktief ontslaan"),
        QStringLiteral("08 = Werkgewer insolvent"),
        QStringLiteral("09 = Kraam / aannemingsverlof"),
        QStringLiteral("10 = Siekte verlof"),
        QStringLiteral("11 = Afgedank"),
        QStringLiteral("12 = Oorgeplaas na ander tak"),
        QStringLiteral("13 = Dros / verdwyn"),
        QStringLiteral("14 = Besigheid gesluit"),
    };
    return statuses;
}

bool clearDismissalMarks(DataModule &data, Progress *progress)
{
    if (!answeredYes(data.session().prompt,
                     QStringLiteral("Reset all persons not to be dismissed -  are you sure?"),
                     QuestionKind::Warning))
        return false;
    applySpeedEntryFilter(data, {}, data.session().prompt, progress);
    walkRows(data.session().databases, data.paySheet, progress,
             [](Table &row) { row.field("BetaalGrp").clear(); });
    return true;
}

bool markAllForDismissal(DataModule &data, Progress *progress)
{
    if (!answeredYes(data.session().prompt,
                     QStringLiteral("Select all persons listed - are you sure?"),
                     QuestionKind::Warning))
        return false;
    walkRows(data.session().databases, data.paySheet, progress,
             [](Table &row) { row.field("BetaalGrp").setString(DismissalMark); });
    return true;
}

std::optional<int> dismissMarked(DataModule &data, const DismissalChoice &choice,
                                 Progress *progress)
{
    Session &session = data.session();
    if (choice.uifReason.isEmpty()) {
        session.prompt.error(
            pick(session.english, QStringLiteral("DIENSSTATUS is nie ingevul nie!"),
                 QStringLiteral("DIENSSTATUS (service status) is not filled in!")));
        return std::nullopt;
    }
    if (choice.equityReason.isEmpty()) {
        session.prompt.error(pick(session.english, QStringLiteral("REDEKODE is nie ingevul nie!"),
                                  QStringLiteral("REDEKODE (reason code) is not filled in!")));
        return std::nullopt;
    }
    if (!answeredYes(
            session.prompt,
            pick(
                session.english,
                QString::fromUtf8(
                    "Persone vertoon word ontslaan - is u seker? . Die persone se betaall\u00EAers "
                    "word verwyder en op onaktief gestel. Die ontslagdatum sal geag word as "
                    "vandag se datum maar kan geredigeer word."),
                QStringLiteral("Persons shown are being dismissed - are you sure? . The persons' "
                               "pay files are removed and set to inactive. The dismissal date "
                               "is taken as today's date but can be edited.")),
            QuestionKind::Warning) ||
        !answeredYes(
            session.prompt,
            pick(session.english,
                 QStringLiteral(
                     "LAASTE WAARSKUWING : Persone vertoon word ontslaan - is u seker? . "),
                 QStringLiteral(
                     "LAST WARNING : Persons shown are being dismissed - are you sure? . ")),
            QuestionKind::Warning))
        return std::nullopt;
    // Refused before anything is written, not at the first deletion.
    if (!mayDeletePaySheetRows(session.accessLevel))
        throw ongemagtig();
    const ScopedOpen periods(data.dismissals);
    Table &paySheet = data.paySheet;
    paySheet.setIndexName(ByNumberOrder);
    followPaySheetAgain(data);
    const QList<int> marked = markedEmployees(paySheet);
    if (progress)
        progress->setMaximum(int(marked.size()) * 2);
    {
        Transaction transaction(session.databases);
        for (int number : marked) {
            closeEmployment(data, number, choice);
            if (progress)
                progress->step();
        }
        // Only the rows dismissed above, whatever else carries the mark.
        for (int number : marked) {
            deletePaySheetRow(paySheet, number);
            if (progress)
                progress->step();
        }
        transaction.commit();
    }
    paySheet.first();
    return int(marked.size());
}

} // namespace velder
