// The clean-up of debt transactions, account by account and balance row by
// balance row.
#include "payrun/debts/debt_cleanup.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/debts/debt_accounts.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// Deletes debt transactions over a range of accounts and employees and can leave one row with
// their sums in place of each employee's deleted ones. cleanUpDebtTransactions checks the choice,
// asks, and walks the balance rows of each account through tables of its own. For each employee
// takeTransactions deletes and adds up, then appendConsolidated writes the sums if wanted. The
// data module's views are refreshed and every balance recalculated before the single commit.
struct Sums {
    Money debit;
    Money credit;
};

// Deletes the balance row's transactions (up to the date, when one is given)
// and returns their sums.
Sums takeTransactions(Table &transactions, int account, int employee,
                      const std::optional<QDate> &upTo)
{
    Sums sums;
    // Only the first two index fields, account and employee, are given, so the range covers all
    // dates of this one balance row.
    transactions.setRange({account, employee}, {account, employee});
    int place = 0;
    // A deleted record's successor moves into its place, so the place advances only past a record
    // that is kept. With transactions of 1, 5 and 9 March and a limit of 5 March, two are deleted
    // at place 0; the third is then at place 0, is kept, and place 1 equals the count of 1. The
    // limit date itself is included.
    while (place < transactions.recordCount()) {
        transactions.setRecNo(place);
        if (upTo && transactions.field("Datum").asDate() > *upTo) {
            ++place;
            continue;
        }
        sums.debit = sums.debit + transactions.field("Debiet").asMoney();
        sums.credit = sums.credit + transactions.field("Krediet").asMoney();
        transactions.deleteRecord();
    }
    return sums;
}

void appendConsolidated(Session &session, Table &transactions, int account, int employee,
                        const Sums &sums, const QDate &date)
{
    transactions.append();
    transactions.field("Datum").setDate(date);
    transactions.field("Verw").setString(QString());
    transactions.field("Besonderhede").setString(ConsolidatedParticulars);
    transactions.field("Debiet").setMoney(sums.debit);
    transactions.field("Krediet").setMoney(sums.credit);
    // Debit and credit are kept apart as well as netted: 500 debit and 200 credit give a balance
    // of 300. The row must be added after takeTransactions, or it would be deleted with the rest.
    transactions.field("Balans").setMoney(sums.debit - sums.credit);
    transactions.field("Bygewerk").setString(session.Gebruiker);
    transactions.field("Rekening").setInteger(account);
    transactions.field("Klok").setInteger(employee);
    transactions.post();
}

bool confirmed(Session &session, const DebtCleanUp &choice)
{
    // Reads all four look-ups without a test, so the caller must have checked that they are
    // filled.
    const QString question =
        pick(session.english,
             QStringLiteral("Die transaksies van rekening %1 tot %2, werknemers %3 tot %4 gaan "
                            "verwyder of gekonsolideer word - is u seker?"),
             QStringLiteral("The transactions of accounts %1 to %2, employees %3 to %4 are going "
                            "to be removed or consolidated - are you sure?"))
            .arg(*choice.firstAccount)
            .arg(*choice.lastAccount)
            .arg(*choice.firstEmployee)
            .arg(*choice.lastEmployee);
    return askDefaultNo(session.prompt, question, QuestionKind::Warning) == Answer::Yes;
}

} // namespace

const QString ConsolidatedParticulars = QStringLiteral("Transaksies gekonsolideer");

bool cleanUpDebtTransactions(Session &session, DataModule &data, const DebtCleanUp &choice)
{
    if (!choice.firstAccount || !choice.lastAccount || !choice.firstEmployee ||
        !choice.lastEmployee) {
        session.prompt.error(pick(session.english,
                                  QStringLiteral("Kies eers die rekeninge en werknemers."),
                                  QStringLiteral("Choose the accounts and employees first.")));
        return false;
    }
    // A last account below the first ends here, before the question; equal numbers are a range of
    // one account.
    if (*choice.lastAccount < *choice.firstAccount || !confirmed(session, choice))
        return false;
    const QString folder = data.debtPayments.databaseFolder();
    // Separate table objects on the same folder let the ranges and record moves below leave the
    // dialog's own views where they are.
    Table accounts(session.databases, QStringLiteral("REKENING"));
    Table balances(session.databases, QStringLiteral("SKULD1"));
    Table transactions(session.databases, QStringLiteral("SKULD2"));
    for (Table *table : {&accounts, &balances, &transactions})
        table->setDatabaseFolder(folder);
    // setRange takes its values in the order of these fields, so account and employee must come
    // first, in that order.
    balances.setIndexFieldNames({QStringLiteral("Rekening"), QStringLiteral("Klok")});
    transactions.setIndexFieldNames(
        {QStringLiteral("Rekening"), QStringLiteral("Klok"), QStringLiteral("Datum")});
    for (Table *table : {&accounts, &balances, &transactions})
        table->open();
    const QDate date = choice.upTo.value_or(session.now().date());

    Transaction transaction(session.databases);
    for (int account = *choice.firstAccount; account <= *choice.lastAccount; ++account) {
        // Numbers in the range without an account are passed over, such as 13 in 11 to 15 when it
        // does not exist.
        if (!accounts.findKey({account}))
            continue;
        balances.setRange({account, *choice.firstEmployee}, {account, *choice.lastEmployee});
        // Reset for each account, since the same employee may owe on several. Comparing with the
        // last one is enough because the index puts equal employee numbers next to each other.
        std::optional<int> done;
        for (balances.first(); !balances.eof(); balances.next()) {
            const int employee = int(balances.field("Klok").asInteger());
            // A second balance row of the same employee holds nothing more.
            if (done == employee)
                continue;
            done = employee;
            const Sums sums = takeTransactions(transactions, account, employee, choice.upTo);
            // No row is written when both sums are zero. Debits of 100 against credits of 100
            // still get one, although their balance is zero.
            if (choice.consolidate && (!sums.debit.isZero() || !sums.credit.isZero()))
                appendConsolidated(session, transactions, account, employee, sums, date);
        }
    }
    // The deletions went through other table objects, so the open views must be read again before
    // the recalculation uses them.
    for (Table *table : {&data.debts, &data.debtPayments})
        if (table->isActive())
            table->refresh();
    recalculateAllBalances(session, data, nullptr);
    transaction.commit();
    return true;
}

} // namespace velder
