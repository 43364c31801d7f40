// The period summary in the order of its steps: the pass over the pay sheet,
// the accounts, the statutory totals, the company record and its check.
#include "payslips/period_summary.h"

#include "core/scoped_open.h"
#include "data/formdata.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/money/rounding.h"
#include "platform/prompt/prompt.h"

#include <QSet>

namespace velder {

namespace {

const QString Registered = QStringLiteral("Geregistreer");
// Payments plus deductions plus rounding may miss the cash earnings by less than this.
constexpr Money CheckTolerance = Money::fromUnits(90);

// The payment methods whose rounded net pay counts in a payment total.
enum class PaymentTotal { Bank, Cash, Cheque, None };

PaymentTotal paymentTotalOf(const QString &method)
{
    if (method == u"Bankoorplasing" || method == u"ProCard")
        return PaymentTotal::Bank;
    if (method == u"Kontantuitbetaling")
        return PaymentTotal::Cash;
    if (method == u"Tjekbetaling")
        return PaymentTotal::Cheque;
    return PaymentTotal::None;
}

// What the pass over the pay sheet adds up.
struct RowTotals {
    std::array<AccountTotals, AccountCount> accounts{};
    Money bank, cash, cheque;
    Money netto, kontver, nkleing;
    PeriodTotals statutory;
};

Money absolute(Money amount)
{
    return amount.isNegative() ? -amount : amount;
}

// The employees whose master says they are registered for the skills levy.
QSet<qint64> employeesRegisteredForSdl(TFormdata &data)
{
    Query query(data.session().databases);
    query.setDatabaseFolder(data.Table12.databaseFolder());
    query.setSql(QStringLiteral("SELECT Nommer FROM {db}.AANSTEL WHERE SkillsDev = :registered"));
    query.bind(QStringLiteral(":registered"), Registered);
    query.open();
    QSet<qint64> numbers;
    for (query.first(); !query.eof(); query.next())
        numbers.insert(query.value(QStringLiteral("Nommer")).toLongLong());
    return numbers;
}

void storeRoundedNetPay(Table &paySheet, Money nkleing)
{
    paySheet.edit();
    paySheet.field("Bedrag").setMoney(nkleing);
    paySheet.post();
}

void addRow(Table &paySheet, const QSet<qint64> &registeredForSdl, RowTotals &totals)
{
    PeriodTotals &statutory = totals.statutory;
    if (paySheet.field("WVF").asString() == Registered)
        ++statutory.UifRegistered;
    if (registeredForSdl.contains(paySheet.field("Nommer").asInteger()))
        ++statutory.SdlRegistered;
    const Money nkleing = paySheet.field("NKleing").asMoney();
    switch (paymentTotalOf(paySheet.field("Betaalmetode").asString())) {
    case PaymentTotal::Bank: totals.bank += nkleing; break;
    case PaymentTotal::Cash: totals.cash += nkleing; break;
    case PaymentTotal::Cheque: totals.cheque += nkleing; break;
    case PaymentTotal::None: break;
    }
    totals.netto += paySheet.field("Netto").asMoney();
    totals.kontver += paySheet.field("Kontver").asMoney();
    totals.nkleing += nkleing;
    for (int line = 1; line <= 10; ++line) {
        totals.accounts[line - 1].credit += paySheet.field(QStringLiteral("Bedr%1").arg(line)).asMoney();
        totals.accounts[line + 9].debit +=
            paySheet.field(QStringLiteral("Bedrag%1").arg(line)).asMoney();
    }
    statutory.SdlTotal += paySheet.field("SDLAmount").asMoney();
    statutory.SdlBase += paySheet.field("SDLCalcTot").asMoney();
    const Money eti = paySheet.field("ETI").asMoney();
    if (eti > Money()) {
        ++statutory.EtiCount;
        statutory.EtiTotal += eti;
    }
    storeRoundedNetPay(paySheet, nkleing);
}

RowTotals addUpRows(TFormdata &data, const PaySheetSelection &selection)
{
    Table &paySheet = data.Table16;
    const QSet<qint64> registeredForSdl = employeesRegisteredForSdl(data);
    const std::unique_ptr<Progress> progress = data.session().prompt.progress();
    progress->setMaximum(paySheet.recordCount());
    RowTotals totals;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        if (!selection.test || selection.test(paySheet))
            addRow(paySheet, registeredForSdl, totals);
        progress->step();
    }
    return totals;
}

// Each account's slot into its row of "REKENING"; a row numbered outside
// 1..20 has no slot and is left as it was.
void writeAccounts(Table &accounts, const RowTotals &totals, PeriodSummary &summary)
{
    summary.accounts = totals.accounts;
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const int number = int(accounts.field("No").asInteger());
        if (number < 1 || number > AccountCount) {
            summary.accountsLeftOut.append(number);
            continue;
        }
        const AccountTotals &slot = totals.accounts[number - 1];
        postAccountTotals(accounts, slot);
        summary.debitTotal += slot.debit;
        summary.creditTotal += slot.credit;
    }
}

void finishStatutoryTotals(PeriodTotals &statutory, const RowTotals &totals)
{
    const Money uifDeducted = totals.accounts[11].debit;
    statutory.UifTotal = uifDeducted * 2;
    statutory.PayeTotal = totals.accounts[10].debit;
    statutory.UifBase = uifDeducted * 100;
    statutory.UifTotalText = summaryAmountText(statutory.UifTotal);
    statutory.SdlTotalText = summaryAmountText(statutory.SdlTotal);
    statutory.UifBaseText = summaryAmountText(statutory.UifBase);
    statutory.SdlBaseText = summaryAmountText(statutory.SdlBase);
}

void writeCompanyPayments(Table &company, const RowTotals &totals, PeriodSummary &summary,
                          bool english)
{
    summary.Net = totals.netto - totals.nkleing;
    summary.Knt = totals.kontver;
    summary.Gnote = totals.cash;
    summary.Bankoorp = totals.bank;
    summary.Tjek = totals.cheque;
    const Money difference = absolute(summary.Tjek + summary.debitTotal + summary.Gnote +
                                      summary.Bankoorp + summary.Net - summary.Knt);
    summary.FBoodsk = paymentCheckText(difference, english);
    company.first();
    company.edit();
    company.field("Net").setMoney(summary.Net);
    company.field("Knt").setMoney(summary.Knt);
    company.field("Gnote").setMoney(summary.Gnote);
    company.field("Bankoorp").setMoney(summary.Bankoorp);
    company.field("Tjek").setMoney(summary.Tjek);
    company.field("FBoodsk").setString(summary.FBoodsk);
    company.post();
}

QString accountsLeftOutText(const QList<int> &numbers, bool english)
{
    QStringList texts;
    for (int number : numbers)
        texts.append(QString::number(number));
    return pick(english,
                QStringLiteral("Die rekeninge met nommers %1 lê buite 1 tot 20 en is uit die "
                               "opsomming gelaat."),
                QStringLiteral("The pay accounts numbered %1 lie outside 1 to 20 and were left "
                               "out of the summary."))
        .arg(texts.join(QStringLiteral(", ")));
}

PeriodSummary summariseSelectedRows(TFormdata &data, const PaySheetSelection &selection)
{
    Session &session = data.session();
    PeriodSummary summary;
    Transaction transaction(session.databases);
    RowTotals totals = addUpRows(data, selection);
    writeAccounts(data.Table1, totals, summary);
    finishStatutoryTotals(totals.statutory, totals);
    writeCompanyPayments(data.Tablemagt, totals, summary, session.Eng);
    transaction.commit();
    session.periodTotals = totals.statutory;
    if (!summary.accountsLeftOut.isEmpty())
        session.prompt.warn(accountsLeftOutText(summary.accountsLeftOut, session.Eng));
    return summary;
}

} // namespace

void postAccountTotals(Table &accounts, const AccountTotals &totals)
{
    accounts.edit();
    accounts.field("Debiet").setMoney(totals.debit);
    accounts.field("Krediet").setMoney(totals.credit);
    accounts.post();
}

QString summaryAmountText(Money amount)
{
    return QStringLiteral("%1").arg(centsText(amount), 12);
}

QString paymentCheckText(Money difference, bool english)
{
    if (difference < CheckTolerance)
        return QStringLiteral("%1").arg(difference.toString(4), 10);
    return pick(english, QStringLiteral("Uitbetalings klop nie met totaal nie"),
                QStringLiteral("Payments is not the same as totals"));
}

PeriodSummary summarisePeriod(TFormdata &data, const PaySheetSelection &selection)
{
    // the company first: the pay sheet's rounded net pay follows its rounding
    ScopedOpen companyOpen(data.Tablemagt);
    ScopedOpen accountsOpen(data.Table1);
    Table &paySheet = data.Table16;
    ScopedOpen paySheetOpen(paySheet);
    if (selection.filter.isEmpty())
        return summariseSelectedRows(data, selection);
    const Filter ownFilter = paySheet.filter();
    const bool ownFiltered = paySheet.filtered();
    paySheet.setFilter(selection.filter);
    paySheet.setFiltered(true);
    const auto restore = [&] {
        paySheet.setFilter(ownFilter);
        paySheet.setFiltered(ownFiltered);
    };
    try {
        PeriodSummary summary = summariseSelectedRows(data, selection);
        restore();
        return summary;
    } catch (...) {
        restore();
        throw;
    }
}

} // namespace velder
