// The outside-envelope batch's steps; the form only shows them.
#include "setup/envelopes/outside_envelope_batch.h"

#include "core/account_roles.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/envelopes/pay_group_number.h"

#include <QDate>

namespace velder {

namespace {

const QString BatchTable = QStringLiteral("BuiteBondel");
const QString AccountField = QStringLiteral("RekeningNo");
const QString NumberField = QStringLiteral("Nommer");
const QString DebitField = QStringLiteral("Debiet");
const QString CreditField = QStringLiteral("Krediet");

// Deduction accounts 11..20 and their balance fields, as the debt rules pair them.
void setAmount(Field field, Money amount)
{
    if (amount.isZero())
        field.clear();
    else
        field.setMoney(amount);
}

void writeDebtTransaction(Table &debts, Table &batch, const QString &user)
{
    debts.append();
    debts.field(QStringLiteral("Rekening")).setInteger(batch.field(AccountField).asInteger());
    debts.field(QStringLiteral("Klok")).setInteger(batch.field(NumberField).asInteger());
    debts.field(QStringLiteral("Datum")).setDate(batch.field(QStringLiteral("Datum")).asDate());
    debts.field(QStringLiteral("Verw")).setString(batch.field(QStringLiteral("Verw")).asString());
    debts.field(QStringLiteral("Besonderhede"))
        .setString(batch.field(QStringLiteral("Beskrywing")).asString());
    setAmount(debts.field(DebitField), batch.field(DebitField).asMoney());
    setAmount(debts.field(CreditField), batch.field(CreditField).asMoney());
    debts.field(QStringLiteral("Bygewerk")).setString(user);
    debts.post();
}

void moveBalance(Table &paySheet, int account, Money debit, Money credit)
{
    Field balance = paySheet.field(balanceField(account));
    paySheet.edit();
    balance.setMoney(balance.asMoney() + debit - credit);
    paySheet.post();
}

// The batch rows of the account become debt transactions and balance moves in
// one transaction; the numbers of the employees whose rows were kept.
QStringList postRows(Databases &databases, Table &batch, Table &debts, Table &paySheet, int account,
                     const QString &user)
{
    QStringList kept;
    Transaction transaction(databases);
    for (batch.first(); !batch.eof();) {
        const qint64 number = batch.field(NumberField).asInteger();
        const Money debit = batch.field(DebitField).asMoney();
        const Money credit = batch.field(CreditField).asMoney();
        if (!(debit + credit).isZero()) {
            if (!paySheet.findKey({number})) {
                kept << QString::number(number);
                batch.next();
                continue;
            }
            writeDebtTransaction(debts, batch, user);
            moveBalance(paySheet, account, debit, credit);
        }
        batch.deleteRecord();
    }
    transaction.commit();
    return kept;
}

} // namespace

void removeBatchRows(Databases &databases, Table &batch)
{
    Transaction transaction(databases);
    for (batch.first(); !batch.isEmpty();)
        batch.deleteRecord();
    transaction.commit();
}

Filter paySheetNameFilter(const NameFilterChoice &choice)
{
    Filter filter;
    if (choice.workTeam)
        filter.andWhere(QStringLiteral("Werkspan"), Filter::Equal, *choice.workTeam);
    if (choice.payGroup)
        filter.andWhere(QStringLiteral("BetaalGrp"), Filter::Equal,
                        payGroupNumber(*choice.payGroup));
    if (choice.gender)
        filter.andWhere(QStringLiteral("Geslag"), Filter::Equal, *choice.gender);
    if (choice.jobTitle)
        filter.andWhere(QStringLiteral("Posnaam"), Filter::Equal, *choice.jobTitle);
    if (choice.paid)
        filter.andWhere(QStringLiteral("Betaal"), Filter::Equal, *choice.paid);
    return filter;
}

QString balanceField(int account)
{
    return deductionBalanceField(account - 10);
}

BatchAmounts amountsCancelling(Money balance)
{
    if (balance > Money())
        return {Money(), balance};
    return {-balance, Money()};
}

void addNamesToBatch(Databases &databases, Table &paySheet, Table &batch, int account,
                     bool withBalances, Prompt &prompt)
{
    const auto progress = prompt.progress();
    progress->setMaximum(paySheet.recordCount());
    Transaction transaction(databases);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        progress->step();
        batch.append();
        batch.field(AccountField).setInteger(account);
        batch.field(NumberField).setInteger(paySheet.field(NumberField).asInteger());
        if (withBalances) {
            const BatchAmounts amounts =
                amountsCancelling(paySheet.field(balanceField(account)).asMoney());
            setAmount(batch.field(DebitField), amounts.debit);
            setAmount(batch.field(CreditField), amounts.credit);
        }
        batch.post();
    }
    transaction.commit();
    paySheet.first();
}

void postBatch(DataModule &data, int account, const QString &user)
{
    Session &session = data.session();
    Table batch(session.databases, BatchTable);
    batch.setDatabaseFolder(session.payrollFolder);
    batch.setFilter(Filter::where(AccountField, Filter::Equal, account));
    batch.setFiltered(true);
    batch.open();
    Table debts(session.databases, QStringLiteral("SKULD2"));
    debts.setDatabaseFolder(session.payrollFolder);
    debts.open();
    ScopedOpen paySheetOpen(data.paySheet);
    Table &paySheet = data.paySheet;
    const bool nameFilterOn = paySheet.filtered();
    paySheet.setFiltered(false);
    QStringList kept;
    try {
        kept = postRows(session.databases, batch, debts, paySheet, account, user);
    } catch (...) {
        paySheet.setFiltered(nameFilterOn);
        throw;
    }
    paySheet.setFiltered(nameFilterOn);
    if (!kept.isEmpty())
        session.prompt.warn(
            QStringLiteral("No pay sheet row for employee %1 - the entry was kept in the batch.")
                .arg(kept.join(QStringLiteral(", "))));
}

bool mayLeaveBatches(Session &session)
{
    Table batch(session.databases, BatchTable);
    batch.setDatabaseFolder(session.payrollFolder);
    batch.setFilter(Filter::where(AccountField, Filter::GreaterOrEqual, AccountRole::FirstDeduction)
                        .andWhere(AccountField, Filter::LessOrEqual, AccountRole::LastDeduction));
    batch.setFiltered(true);
    batch.open();
    return batch.isEmpty() ||
           session.prompt.ask(
               pick(session.english,
                    QStringLiteral("Daar bestaan nog inskrywings onder 'n rekening - Verlaat ?"),
                    QStringLiteral("There are still entries under an account - Leave ?")),
               QuestionKind::Warning, Buttons::YesNo) == Answer::Yes;
}

void installBatchRules(Table &batch, Table &names)
{
    batch.addCalculatedField(alpha(QStringLiteral("Naam"), 100));
    batch.setOnCalcFields([&names](Table &row) {
        const bool found = names.isActive() && names.findKey({row.field(NumberField).asInteger()});
        row.field(QStringLiteral("Naam"))
            .setString(found ? names.field(QStringLiteral("Naam")).asString() : QString());
    });
    batch.setOnNewRecord(
        [](Table &row) { row.field(QStringLiteral("Datum")).setDate(QDate::currentDate()); });
    batch.setBeforePost([](Table &row) {
        if (row.field(NumberField).isNull())
            throw Abort{};
    });
}

} // namespace velder
