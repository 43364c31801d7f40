// The account panel's three commands over the filtered pay sheet.
#include "capture/bulkcommands/speed_entry_accounts.h"

#include "capture/speedentry/speed_entry_walk.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/debt_pairing.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"

namespace velder {

namespace {

constexpr int EarningItems = 10;

bool isEarning(const PanelAccount &account)
{
    return account.item >= 0 && account.item < EarningItems;
}

// The line of the pay sheet that the account stands for, 1..10.
int paySheetLine(const PanelAccount &account, bool eng)
{
    if (account.item < 0 || account.item >= 2 * EarningItems)
        throw Error(pick(eng, QStringLiteral("Kies eers 'n rekening"),
                         QStringLiteral("Choose an account first")));
    return account.item % EarningItems + 1;
}

QString quoted(const PanelAccount &account)
{
    return u'"' + account.name + u'"';
}

struct TypedValue {
    QString caption;
    QString label;
    QString refusal; // follows the typed text
};

// The typed amount exactly, or nothing after Cancel or the refusal.
std::optional<Money> askAmount(Session &session, const TypedValue &asked)
{
    const std::optional<QString> typed =
        session.prompt.inputText(asked.caption, asked.label, QString());
    if (!typed)
        return std::nullopt;
    try {
        return moneyFromText(*typed);
    } catch (const Error &) {
        session.prompt.error(*typed + asked.refusal);
        return std::nullopt;
    }
}

// Both account commands' questions, then the value for every row.
void setForAll(DataModule &data, const QString &field, const QString &firstQuestion,
               const QString &secondQuestion, const TypedValue &asked, Progress *progress)
{
    Session &session = data.session();
    if (!answeredYes(session.prompt, firstQuestion) || !answeredYes(session.prompt, secondQuestion))
        return;
    const std::optional<Money> value = askAmount(session, asked);
    if (!value)
        return;
    walkRows(session.databases, data.paySheet, progress,
             [&](Table &row) { row.field(field).setMoney(*value); });
}

} // namespace

void carryBalancesToPaySheet(DataModule &data, const PanelAccount &account, Progress *progress)
{
    Prompt &prompt = data.session().prompt;
    const bool eng = data.session().english;
    const int line = paySheetLine(account, eng);
    if (isEarning(account)) {
        prompt.warn(pick(eng, QStringLiteral("Balanse kan slegs vir aftrekkings oorgedra word"),
                         QStringLiteral("Balances can only be carried over for deductions")));
        return;
    }
    if (!answeredYes(prompt,
                     pick(eng, QStringLiteral("Dra "), QStringLiteral("Carry ")) + quoted(account) +
                         pick(eng,
                              QStringLiteral(" balanse oor na betaalstate vir persone soos "
                                             "gefilter.  Is u seker ?"),
                              QStringLiteral(" balances over to the pay sheets for persons as "
                                             "filtered.  Are you sure ?"))))
        return;
    const DebtLine &debt = debtLines()[line - 1];
    const QString amount = QString::fromLatin1(debt.amountField);
    const QString balance = QString::fromLatin1(debt.balanceField);
    walkRows(data.session().databases, data.paySheet, progress, [&](Table &row) {
        // Stored without the deduction, the balance holds what is owed and
        // the net pay what is there to pay it from.
        row.field(amount).setMoney(Money());
        row.post();
        row.edit();
        row.field(amount).setMoney(
            std::min(row.field(balance).asMoney(), row.field("Netto").asMoney()));
    });
}

void amountForAll(DataModule &data, const PanelAccount &account, Progress *progress)
{
    const bool eng = data.session().english;
    const int line = paySheetLine(account, eng);
    const QString field =
        (isEarning(account) ? QStringLiteral("Hoev%1") : QStringLiteral("Bedrag%1")).arg(line);
    setForAll(data, field,
              pick(eng,
                   QStringLiteral("Hoeveelheid kolom verandering of aftrekbedrag verandering .Die "
                                  "geselekteerde rekening is "),
                   QStringLiteral("Quantity column change or deduction amount change .The "
                                  "selected account is ")) +
                  quoted(account) +
                  pick(eng, QStringLiteral(", Is u seker?"), QStringLiteral(", Are you sure?")),
              pick(eng, QStringLiteral("Vul bedrag/hoeveelheid in vir alle werknemers ?"),
                   QStringLiteral("Enter amount/quantity for all employees ?")),
              {pick(eng, QStringLiteral("Bedrag/Hoeveelheid"), QStringLiteral("Amount/Quantity")),
               pick(eng, QStringLiteral("Lees die bedrag/hoeveelheid in"),
                    QStringLiteral("Enter the amount/quantity")),
               pick(eng, QStringLiteral(" is nie 'n geldige bedrag/hoeveelheid nie"),
                    QStringLiteral(" is not a valid amount/quantity"))},
              progress);
}

void tariffForAll(DataModule &data, const PanelAccount &account, Progress *progress)
{
    Prompt &prompt = data.session().prompt;
    const bool eng = data.session().english;
    const int line = paySheetLine(account, eng);
    const QString first =
        pick(eng, QStringLiteral("Tariefverandering - Die geselekteerde rekening is "),
             QStringLiteral("Tariff change - The selected account is ")) +
        quoted(account) +
        pick(eng, QStringLiteral(", Is u seker?"), QStringLiteral(", Are you sure?"));
    if (!isEarning(account)) {
        if (answeredYes(prompt, first))
            prompt.error(pick(eng, QString::fromUtf8("Slegs verdienstes kan tariewe h\u00EA"),
                              QStringLiteral("Only earnings can have tariffs")));
        return;
    }
    setForAll(data, QStringLiteral("Tarief%1").arg(line), first,
              pick(eng, QStringLiteral("Vul tarief in vir alle werknemers ?"),
                   QStringLiteral("Enter tariff for all employees ?")),
              {pick(eng, QStringLiteral("Bedrag/Hoeveelheid/Tarief"),
                    QStringLiteral("Amount/Quantity/Tariff")),
               pick(eng, QStringLiteral("Lees die tarief in"), QStringLiteral("Enter the tariff")),
               pick(eng, QStringLiteral(" is nie 'n geldige tarief nie"),
                    QStringLiteral(" is not a valid tariff"))},
              progress);
}

} // namespace velder
