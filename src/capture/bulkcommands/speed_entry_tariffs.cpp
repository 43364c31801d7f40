// The pay status and the tariffs of the filtered pay sheet.
#include "capture/bulkcommands/speed_entry_tariffs.h"

#include "capture/speedentry/speed_entry_filter.h"
#include "capture/speedentry/speed_entry_walk.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/processing/process_command.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"

namespace velder {

namespace {

const QString Pay = QStringLiteral("Betaal");
const QString DoNotPay = QStringLiteral("Betaal nie");

QString changed(PayStatusChange change, const QString &status)
{
    switch (change) {
    case PayStatusChange::Pay:
        return Pay;
    case PayStatusChange::DoNotPay:
        return DoNotPay;
    case PayStatusChange::Reverse:
        break;
    }
    return status == Pay ? DoNotPay : Pay;
}

QString questionOf(PayStatusChange change, bool eng)
{
    switch (change) {
    case PayStatusChange::Pay:
        return pick(eng, QStringLiteral("Verander alle werknemers na 'n 'Betaal' status ?"),
                    QStringLiteral("Change all employees to a 'Betaal' status ?"));
    case PayStatusChange::DoNotPay:
        return pick(eng, QStringLiteral("Verander alle werknemers na 'n 'Betaal nie' status ?"),
                    QStringLiteral("Change all employees to a 'Betaal nie' status ?"));
    case PayStatusChange::Reverse:
        break;
    }
    return pick(eng, QStringLiteral("Verander alle werknemers na 'n omgekeerde betaal status ?"),
                QStringLiteral("Change all employees to the reversed pay status ?"));
}

// The master's `Uurtarief` of every filtered row that has a master record;
// the master follows the pay sheet's row.
void postRatesToMasters(DataModule &data, Progress *progress)
{
    Table &paySheet = data.paySheet;
    Table &master = data.employees;
    if (progress)
        progress->setMaximum(paySheet.recordCount());
    Transaction transaction(data.session().databases);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        if (!master.isEmpty() &&
            master.field("Nommer").asInteger() == paySheet.field("Nommer").asInteger()) {
            master.edit();
            master.field("Uurtarief").setMoney(paySheet.field("Tarief1").asMoney());
            master.post();
        }
        if (progress)
            progress->step();
    }
    transaction.commit();
    paySheet.first();
}

} // namespace

void changePayStatus(DataModule &data, PayStatusChange change, Progress *progress)
{
    if (!answeredYes(data.session().prompt, questionOf(change, data.session().english)))
        return;
    walkRows(data.session().databases, data.paySheet, progress, [change](Table &row) {
        row.field("Betaal").setString(changed(change, row.field("Betaal").asString()));
    });
}

void reverseCurrentPayStatus(DataModule &data)
{
    Table &row = data.paySheet;
    if (row.isEmpty())
        return;
    row.edit();
    row.field("Betaal").setString(
        changed(PayStatusChange::Reverse, row.field("Betaal").asString()));
}

void postNewTariffs(DataModule &data, Progress *progress)
{
    Session &session = data.session();
    if (!answeredYes(
            session.prompt,
            QStringLiteral(
                "Transfer current tariff1 to the personnel files for the selected persons. "
                "Remove all filters to do this for everyone."),
            QuestionKind::Warning))
        return;
    // Raises, before any rate changes, what stops the rates being worked out.
    overtimeScale(session, data);
    data.paySheet.setIndexName(ByNumberOrder);
    postRatesToMasters(data, progress);
    if (!answeredYes(
            session.prompt,
            QStringLiteral("Calculate new overtime tariffs?. Tariff2 and Tariff3 may change."),
            QuestionKind::Warning))
        return;
    // As the settings stand once answered, whatever was saved meanwhile.
    const OvertimeScale scale = overtimeScale(session, data);
    const OvertimeFactors &factors = scale.factors;
    walkRows(session.databases, data.paySheet, progress, [&](Table &row) {
        const auto divisor = scale.divisorOf(row.field("Nommer").asInteger());
        if (!divisor)
            return; // an hour of his is not known: his rates stay as typed
        const OvertimeRates rates = overtimeRates(row.field("Tarief1").asMoney(), factors.normal,
                                                  factors.sunday, *divisor, session.english);
        row.field("Tarief2").setMoney(rates.rate2);
        row.field("Tarief3").setMoney(rates.rate3);
    });
}

void increaseTariff1ByAmount(DataModule &data, Progress *progress)
{
    Session &session = data.session();
    if (!answeredYes(
            session.prompt,
            QStringLiteral(
                "Increase the current tariff1 for the selected persons. Remove all filters "
                "to do this for everyone."),
            QuestionKind::Warning))
        return;
    const std::optional<QString> typed =
        session.prompt.inputText(QStringLiteral("TARIFF INCREASE"),
                                 QStringLiteral("Amount to be added"), QStringLiteral("0"));
    if (!typed)
        return;
    const Money added = moneyFromText(*typed);
    data.paySheet.setIndexName(ByNumberOrder);
    walkRows(session.databases, data.paySheet, progress, [added](Table &row) {
        row.field("Tarief1").setMoney(row.field("Tarief1").asMoney() + added);
    });
}

} // namespace velder
