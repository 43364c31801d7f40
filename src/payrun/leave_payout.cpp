// The leave payout onto the pay sheet and the leave file.
#include "payrun/leave_payout.h"

#include "core/session.h"
#include "data/formdata.h"
#include "payrun/leave_totals.h"
#include "payslips/print/print_options.h"
#include "payslips/print/print_selection.h"
#include "platform/db/row_inserter.h"
#include "platform/db/transaction.h"
#include "platform/error.h"
#include "platform/money/money.h"
#include "platform/money/typed_amount.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

const QString PaidOutReason = QStringLiteral("Leave has been paid out");

Money readFactor(const QString &typed)
{
    const std::optional<Money> factor = readTypedAmount(typed);
    if (!factor)
        throw Error(QStringLiteral("'%1' is not a valid factor").arg(typed));
    return *factor;
}

// The rate times the factor, both exact to four decimals, rounded half away
// from zero to the rate's four decimals.
Money scaledRate(Money rate, Money factor)
{
    constexpr qint64 Units = 10000;
    const __int128 product = __int128(rate.units()) * factor.units();
    const __int128 half = product < 0 ? -Units / 2 : Units / 2;
    const __int128 units = (product + half) / Units;
    if (units > Money::max().units() || units < Money::min().units())
        amountOutOfRange();
    return Money::fromUnits(qint64(units));
}

// The pay sheet's current row onto earning line `line`; its balance, or 0
// when there was none to pay.
double payOutRow(Table &paySheet, int line, Money factor)
{
    paySheet.edit();
    const double balance = paySheet.field(QStringLiteral("Verlofbal")).asFloat();
    try {
        if (balance > 0) {
            paySheet.field(QStringLiteral("Hoev%1").arg(line)).setFloat(balance);
            paySheet.field(QStringLiteral("Tarief%1").arg(line))
                .setMoney(scaledRate(paySheet.field(QStringLiteral("Tarief1")).asMoney(), factor));
            paySheet.field(QStringLiteral("Beskr%1").arg(line))
                .setString(QStringLiteral("Verlof/Leave"));
        }
        paySheet.post();
    } catch (...) {
        // Removing the selection afterwards must not post the refused row.
        paySheet.cancel();
        throw;
    }
    return balance > 0 ? balance : 0;
}

} // namespace

void payOutLeave(TFormdata &data, const LeavePayoutChoice &choice,
                 const std::function<void()> &confirmOptions)
{
    Session &session = data.session();
    if (choice.line < FirstPayoutLine || choice.line > LastPayoutLine) {
        session.prompt.inform(QStringLiteral("No transferring account is selected!"));
        return;
    }
    if (session.prompt.ask(QStringLiteral("Dra verlof dae oor na die BETAALL\u00EAER en na die "
                                          "geselekteerde reknr - is u seker?"),
                           QuestionKind::Warning, Buttons::YesNo) == Answer::No)
        return;
    confirmOptions();
    PrintOptions selection;
    const PayGroupRange groups = checkedPayGroupRange(session.PayrollFolder);
    selection.BeginBetaalGroep = groups.first;
    selection.EindBetaalGroep = groups.last;
    const Money factor = readFactor(choice.factor);

    const LeaveDates period = companyLeaveDates(data);
    RowInserter paidOut(session.databases, data.Table34.databaseFolder(), data.Table34.tableName(),
                        {QStringLiteral("KlokNr"), QStringLiteral("BDatum"),
                         QStringLiteral("EDatum"), QStringLiteral("BV"),
                         QStringLiteral("VerlofRede")});
    Transaction transaction(session.databases);
    withPrintSelection(data, selection, [&] {
        Table &paySheet = data.Table16;
        for (; !paySheet.eof(); paySheet.next())
            if (const double days = payOutRow(paySheet, choice.line, factor); days > 0)
                paidOut.insert({paySheet.field(QStringLiteral("Nommer")).asInteger(), period.first,
                                period.last, days, PaidOutReason});
    });
    transaction.commit();
    if (data.Table34.isActive())
        data.Table34.refresh();
}

} // namespace velder
