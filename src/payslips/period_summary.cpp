// The period summary in the order of its steps: the pass over the pay sheet,
// the accounts, the statutory totals, the company record and its check.
#include "payslips/period_summary.h"

#include "core/account_roles.h"
#include "core/scoped_open.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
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

// The deduction lines' fields, Bedrag1..Bedrag10.
const std::array<QString, DeductionLineCount> &summedDeductions()
{
    return paySheetLineFields().Bedrag;
}

Money absolute(Money amount)
{
    return amount.isNegative() ? -amount : amount;
}

// The employees whose master says they are registered for the skills levy.
QSet<qint64> employeesRegisteredForSdl(DataModule &data)
{
    Query query(data.session().databases);
    query.setDatabaseFolder(data.employees.databaseFolder());
    query.setSql(QStringLiteral("SELECT Nommer FROM {db}.AANSTEL WHERE SkillsDev = :registered"));
    query.bind(QStringLiteral(":registered"), Registered);
    query.open();
    QSet<qint64> numbers;
    for (query.first(); !query.eof(); query.next())
        numbers.insert(query.value(QStringLiteral("Nommer")).toLongLong());
    return numbers;
}

void storeRoundedNetPay(Table &paySheet, const Field &roundedNetPay, Money nkleing)
{
    paySheet.edit();
    roundedNetPay.setMoney(nkleing);
    paySheet.post();
}

// The pay sheet's own walk: each chosen row with the figures worked out here
// (the view's calculated fields wait meanwhile), its rounded net pay stored
// through the pay-sheet rules.
void addUpRows(DataModule &data, const PaySheetSelection &selection, PeriodSummaryPass &pass)
{
    Table &paySheet = data.paySheet;
    const PaySheetContext context = paySheetContextFrom(data);
    PaySheetFiguresPaused figures(data);
    const PaySheetRowReader lines(paySheet);
    const SummaryRowReader summed(paySheet);
    const Field roundedNetPay = paySheet.field("Bedrag");
    const std::unique_ptr<Progress> progress = data.session().prompt.progress();
    progress->setMaximum(paySheet.recordCount());
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        if (!selection.test || selection.test(paySheet)) {
            const SummaryRow row = summed.read(calculatePaySheet(lines.read(), context));
            pass.add(row);
            storeRoundedNetPay(paySheet, roundedNetPay, row.roundedNet);
        }
        progress->step();
    }
    figures.resume();
}

// Each account's slot into its row of "REKENING"; a row numbered outside
// 1..20 has no slot and is left as it was.
void writeAccounts(Table &accounts, const std::array<AccountTotals, AccountCount> &totals,
                   PeriodSummary &summary)
{
    summary.accounts = totals;
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const int number = int(accounts.field("No").asInteger());
        if (number < 1 || number > AccountCount) {
            summary.accountsLeftOut.append(number);
            continue;
        }
        const AccountTotals &slot = totals[number - 1];
        postAccountTotals(accounts, slot);
        summary.debitTotal += slot.debit;
        summary.creditTotal += slot.credit;
    }
}

void finishStatutoryTotals(PeriodTotals &statutory,
                           const std::array<AccountTotals, AccountCount> &accounts)
{
    const Money uifDeducted = accounts[AccountRole::Uif - 1].debit;
    statutory.uifTotal = uifDeducted * 2;
    statutory.payeTotal = accounts[AccountRole::Paye - 1].debit;
    statutory.uifBase = uifDeducted * 100;
    statutory.uifTotalText = summaryAmountText(statutory.uifTotal);
    statutory.sdlTotalText = summaryAmountText(statutory.sdlTotal);
    statutory.uifBaseText = summaryAmountText(statutory.uifBase);
    statutory.sdlBaseText = summaryAmountText(statutory.sdlBase);
}

void writeCompanyPayments(Table &company, PeriodSummary &summary, bool english)
{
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

PeriodSummary summariseSelectedRows(DataModule &data, const PaySheetSelection &selection)
{
    Session &session = data.session();
    PeriodSummaryPass pass(data);
    Transaction transaction(session.databases);
    addUpRows(data, selection, pass);
    const PeriodSummary summary = pass.write(data);
    transaction.commit();
    pass.publish(session, summary);
    return summary;
}

} // namespace

const QStringList &summaryRowFields()
{
    static const QStringList fields =
        QStringList{"Nommer", "WVF", "Betaalmetode", "SDLAmount", "SDLCalcTot", "ETI"} +
        QStringList(summedDeductions().begin(), summedDeductions().end());
    return fields;
}

SummaryRowReader::SummaryRowReader(Table &paySheet)
    : numberField(paySheet.field("Nommer")), WVF_(paySheet.field("WVF")),
      payMethodField(paySheet.field("Betaalmetode")), sdlAmountField(paySheet.field("SDLAmount")),
      sdlBaseField(paySheet.field("SDLCalcTot")), ETI_(paySheet.field("ETI")),
      amountFields(fieldsNamed(paySheet, summedDeductions()))
{}

SummaryRow SummaryRowReader::read(const PaySheetFigures &figures) const
{
    SummaryRow row;
    row.Nommer = numberField.asInteger();
    row.WVF = WVF_.asString();
    row.Betaalmetode = payMethodField.asString();
    for (int line = 0; line < 10; ++line)
        row.Bedrag[line] = amountFields[line].asMoney();
    row.SDLAmount = sdlAmountField.asMoney();
    row.SDLCalcTot = sdlBaseField.asMoney();
    row.ETI = ETI_.asMoney();
    row.lineAmounts = figures.lineAmounts;
    row.Netto = figures.Netto;
    row.Kontver = figures.Kontver;
    row.roundedNet = figures.roundedNet.value_or(Money());
    return row;
}

SummaryRow summaryRowFrom(Table &paySheet, const PaySheetFigures &figures)
{
    return SummaryRowReader(paySheet).read(figures);
}

PeriodSummaryPass::PeriodSummaryPass(DataModule &data)
    : registeredForSdl_(employeesRegisteredForSdl(data))
{}

void PeriodSummaryPass::add(const SummaryRow &row)
{
    if (row.WVF == Registered)
        ++statutory_.uifRegistered;
    if (registeredForSdl_.contains(row.Nommer))
        ++statutory_.sdlRegistered;
    switch (paymentTotalOf(row.Betaalmetode)) {
    case PaymentTotal::Bank:
        bank_ += row.roundedNet;
        break;
    case PaymentTotal::Cash:
        cash_ += row.roundedNet;
        break;
    case PaymentTotal::Cheque:
        cheque_ += row.roundedNet;
        break;
    case PaymentTotal::None:
        break;
    }
    netto_ += row.Netto;
    kontver_ += row.Kontver;
    nkleing_ += row.roundedNet;
    for (int line = 0; line < 10; ++line) {
        accounts_[line].credit += row.lineAmounts[line];
        accounts_[line + 10].debit += row.Bedrag[line];
    }
    statutory_.sdlTotal += row.SDLAmount;
    statutory_.sdlBase += row.SDLCalcTot;
    if (row.ETI > Money()) {
        ++statutory_.etiCount;
        statutory_.etiTotal += row.ETI;
    }
}

PeriodSummary PeriodSummaryPass::write(DataModule &data)
{
    PeriodSummary summary;
    writeAccounts(data.accounts, accounts_, summary);
    finishStatutoryTotals(statutory_, accounts_);
    summary.Net = netto_ - nkleing_;
    summary.Knt = kontver_;
    summary.Gnote = cash_;
    summary.Bankoorp = bank_;
    summary.Tjek = cheque_;
    writeCompanyPayments(data.company, summary, data.session().english);
    return summary;
}

void PeriodSummaryPass::publish(Session &session, const PeriodSummary &summary) const
{
    session.periodTotals = statutory_;
    if (!summary.accountsLeftOut.isEmpty())
        session.prompt.warn(accountsLeftOutText(summary.accountsLeftOut, session.english));
}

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

PeriodSummary summarisePeriod(DataModule &data, const PaySheetSelection &selection)
{
    // the company first: the pay sheet's rounded net pay follows its rounding
    ScopedOpen companyOpen(data.company);
    ScopedOpen accountsOpen(data.accounts);
    Table &paySheet = data.paySheet;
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
