// The debt accounts' steps over the data module's views.
#include "payrun/debts/debt_accounts.h"

#include "core/account_roles.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/debt_pairing.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QHash>

namespace velder {

namespace {

constexpr int DebtAccountSteps = AccountCount - EarningAccountCount;

const DebtWayIn WaysIn[] = {
    {DebtCaller::DebtButton, KindOfLine, DebtShowing::Modal},
    {DebtCaller::ConsolidateMenu, KindUnchanged, DebtShowing::Modal},
    {DebtCaller::MainWindow, 0, DebtShowing::Modal},
    {DebtCaller::TextPrinting, 12, DebtShowing::Modeless},
    {DebtCaller::SingleEmployee, RecalculateEmployeeKind, DebtShowing::ShownAndClosed},
};

using BalanceKey = std::pair<int, int>; // account, employee

// Debits less credits of every account and employee, or of one employee.
QHash<BalanceKey, Money> transactionBalances(Session &session, DataModule &data,
                                             std::optional<int> employee)
{
    Query sums(session.databases);
    sums.setDatabaseFolder(data.debtPayments.databaseFolder());
    sums.setSql(QStringLiteral("SELECT Rekening, Klok, coalesce(sum(Debiet), 0) AS D, "
                               "coalesce(sum(Krediet), 0) AS C FROM {db}.SKULD2 %1 "
                               "GROUP BY Rekening, Klok")
                    .arg(employee ? QStringLiteral("WHERE Klok = :klok") : QString()));
    if (employee)
        sums.bind(QStringLiteral("klok"), *employee);
    sums.open();
    QHash<BalanceKey, Money> balances;
    for (sums.first(); !sums.eof(); sums.next())
        balances.insert({sums.value(QStringLiteral("Rekening")).toInt(),
                         sums.value(QStringLiteral("Klok")).toInt()},
                        Money::fromUnits(sums.value(QStringLiteral("D")).toLongLong()) -
                            Money::fromUnits(sums.value(QStringLiteral("C")).toLongLong()));
    return balances;
}

void storeBalance(Table &row, Money balance)
{
    if (!row.field("Balans").isNull() && row.field("Balans").asMoney() == balance)
        return;
    row.edit();
    row.field("Balans").setMoney(balance);
    row.post();
}

bool hasPaySheet(DataModule &data)
{
    return data.paySheet.isActive() && !data.paySheet.isEmpty();
}

int paySheetEmployee(DataModule &data)
{
    return int(data.paySheet.field("Nommer").asInteger());
}

// The pay sheet's balance field of the account's line, this period's amount
// taken off; `withPayOut` also stores the rounded net pay in `Bedrag`.
void writeToPaySheet(DataModule &data, int account, Money balance, bool withPayOut)
{
    const DebtLine *line = debtLineOfAccount(account);
    Table &sheet = data.paySheet;
    if (!line && !withPayOut)
        return;
    sheet.edit();
    if (line)
        sheet.field(QString::fromLatin1(line->balanceField))
            .setMoney(balance - sheet.field(QString::fromLatin1(line->amountField)).asMoney());
    if (withPayOut) {
        sheet.calculateFields();
        sheet.field("Bedrag").setMoney(sheet.field("NKleing").asMoney());
    }
    sheet.post();
}

// Puts the views back on the account and pay sheet they stood on.
class KeepPlaces {
public:
    explicit KeepPlaces(DataModule &data)
        : data_(data),
          account_(data.accounts.isEmpty() ? QVariant() : data.accounts.field("No").storedValue()),
          employee_(hasPaySheet(data) ? data.paySheet.field("Nommer").storedValue() : QVariant())
    {}
    void restore()
    {
        if (account_.isValid())
            data_.accounts.locate({QStringLiteral("No")}, {account_});
        if (employee_.isValid())
            data_.paySheet.locate({QStringLiteral("Nommer")}, {employee_});
    }

private:
    DataModule &data_;
    QVariant account_;
    QVariant employee_;
};

// Walks the debt accounts (11 on), calling `perAccount` on each.
template <typename PerAccount>
void forEachDebtAccount(DataModule &data, Progress *progress, PerAccount perAccount)
{
    if (progress)
        progress->setMaximum(DebtAccountSteps);
    for (data.accounts.first(); !data.accounts.eof(); data.accounts.next()) {
        const int account = int(data.accounts.field("No").asInteger());
        if (account < AccountRole::FirstDeduction)
            continue;
        perAccount(account);
        if (progress)
            progress->step();
    }
}

// Goes to the account of a deduction line and to the employee's balance row
// in it, made with balance 0 when he has none.
void showLineAccount(Session &session, DataModule &data, const DebtLine &line)
{
    if (!data.accounts.locate({QStringLiteral("No")}, {line.account}))
        return;
    Transaction transaction(session.databases);
    if (hasPaySheet(data)) {
        const int employee = paySheetEmployee(data);
        if (!data.debts.locate({QStringLiteral("Klok")}, {employee})) {
            data.debts.append();
            data.debts.field("Klok").setInteger(employee);
            data.debts.field("Rekening").setInteger(line.account);
            data.debts.field("Balans").setMoney(Money());
            data.debts.post();
        }
    }
    refreshRunningBalances(session, data);
    transaction.commit();
}

} // namespace

const QString TooManyTransactionsHint = QStringLiteral(
    "You can reduce , remove or consolidate the transactions - see \"Finance/Consol/Accounts "
    "page/Remove or Consolidate button\"");

std::span<const DebtWayIn> debtWaysIn()
{
    return WaysIn;
}

const DebtWayIn &debtWayIn(DebtCaller caller)
{
    for (const DebtWayIn &wayIn : WaysIn)
        if (wayIn.caller == caller)
            return wayIn;
    throw Error(QStringLiteral("The debt accounts have no way in for this caller."));
}

void setDialogKindFor(Session &session, DebtCaller caller, int line)
{
    const DebtWayIn &wayIn = debtWayIn(caller);
    if (wayIn.dialogKind == KindOfLine)
        session.dialogKind = debtLines()[line - 1].dialogKind;
    else if (wayIn.dialogKind != KindUnchanged)
        session.dialogKind = wayIn.dialogKind;
}

void showDebtAccounts(Session &session, DataModule &data)
{
    const int kind = session.dialogKind;
    if (const DebtLine *line = debtLineOfDialogKind(kind))
        showLineAccount(session, data, *line);
    else if (kind == RecalculateAllKind)
        recalculateAllBalances(session, data, session.prompt.progress().get());
    else if (kind == RecalculateEmployeeKind)
        recalculateEmployeeBalances(session, data, session.prompt.progress().get());
    if (data.debtPayments.recordCount() > TransactionsHintAbove)
        session.prompt.inform(TooManyTransactionsHint);
}

void refreshRunningBalances(Session &session, DataModule &data)
{
    Table &transactions = data.debtPayments;
    Transaction transaction(session.databases);
    Money running;
    for (transactions.first(); !transactions.eof(); transactions.next()) {
        running = running + transactions.field("Debiet").asMoney() -
                  transactions.field("Krediet").asMoney();
        storeBalance(transactions, running);
    }
    transaction.commit();
}

void recalculateAllBalances(Session &session, DataModule &data, Progress *progress)
{
    const QHash<BalanceKey, Money> balances = transactionBalances(session, data, std::nullopt);
    KeepPlaces places(data);
    Transaction transaction(session.databases);
    Table &rows = data.debts;
    Table &sheet = data.paySheet;
    const bool sheets = sheet.isActive();
    forEachDebtAccount(data, progress, [&](int account) {
        if (sheets)
            sheet.first();
        for (rows.first(); !rows.eof(); rows.next()) {
            const int employee = int(rows.field("Klok").asInteger());
            const Money balance = balances.value({account, employee});
            storeBalance(rows, balance);
            if (!sheets)
                continue;
            // Both walks go up by employee number, the pay sheets only forward.
            while (!sheet.eof() && paySheetEmployee(data) < employee)
                sheet.next();
            if (!sheet.eof() && paySheetEmployee(data) == employee)
                writeToPaySheet(data, account, balance, true);
        }
    });
    places.restore();
    transaction.commit();
}

void recalculateEmployeeBalances(Session &session, DataModule &data, Progress *progress)
{
    if (!hasPaySheet(data))
        return;
    const int employee = paySheetEmployee(data);
    const QHash<BalanceKey, Money> balances = transactionBalances(session, data, employee);
    KeepPlaces places(data);
    Transaction transaction(session.databases);
    Table &rows = data.debts;
    forEachDebtAccount(data, progress, [&](int account) {
        for (rows.first(); !rows.eof(); rows.next()) {
            if (rows.field("Klok").asInteger() != employee)
                continue;
            const Money balance = balances.value({account, employee});
            storeBalance(rows, balance);
            writeToPaySheet(data, account, balance, true);
        }
    });
    places.restore();
    transaction.commit();
}

void closeDebtAccount(Session &session, DataModule &data)
{
    Table &row = data.debts;
    if (!row.isActive() || row.isEmpty())
        return;
    Transaction transaction(session.databases);
    row.post();
    Money balance;
    for (data.debtPayments.first(); !data.debtPayments.eof(); data.debtPayments.next())
        balance = balance + data.debtPayments.field("Debiet").asMoney() -
                  data.debtPayments.field("Krediet").asMoney();
    storeBalance(row, balance);
    if (hasPaySheet(data) && row.field("Klok").asInteger() == paySheetEmployee(data))
        writeToPaySheet(data, int(row.field("Rekening").asInteger()), balance, false);
    transaction.commit();
}

void clearDebtAccount(Session &session, DataModule &data)
{
    Table &rows = data.debts;
    if (!rows.isActive() || rows.isEmpty())
        return;
    const qint64 employee = rows.field("Klok").asInteger();
    const qint64 account = rows.field("Rekening").asInteger();
    const QString name = data.debtEmployees.isActive() && !data.debtEmployees.isEmpty()
                             ? data.debtEmployees.field("Van & voorletters").asString()
                             : QString();
    const QString whom =
        QStringLiteral("\n\n%1 %2, account %3").arg(employee).arg(name).arg(account);
    for (const QString &question :
         {QStringLiteral("Employee's acount is going to be cleared - Continue ?"),
          QStringLiteral("LAST WARNING - Remove all transactions from this employee and account?")})
        if (askDefaultNo(session.prompt, question + whom, QuestionKind::Warning) != Answer::Yes)
            return;
    Transaction transaction(session.databases);
    while (!data.debtPayments.isEmpty())
        data.debtPayments.deleteRecord();
    while (rows.locate({QStringLiteral("Klok")}, {employee}))
        rows.deleteRecord();
    transaction.commit();
}

} // namespace velder
