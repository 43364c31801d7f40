// The posting's steps, in the order the command runs them.
#include "payrun/posting/post_period.h"

#include "core/emp_handover.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "data/recordrules/employee_rules.h"
#include "payrolls/declaration_rows.h"
#include "payrun/pay_marks.h"
#include "payrun/paysheetperiods/period_tools.h"
#include "payrun/posting/payment_history_rows.h"
#include "payrun/posting/payroll_as_asked.h"
#include "payrun/posting/posted_copies.h"
#include "payrun/processing/paid_sheets_as_processed.h"
#include "payrun/tax/paye_step.h"
#include "payslips/period_summary.h"
#include "platform/db/connection/query.h"
#include "platform/db/connection/row_inserter.h"
#include "platform/db/databases.h"
#include "platform/db/db_errors.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "setup/accounts/accounts.h"
#include "setup/periods/pay_periods.h"

#include <QHash>

namespace velder {

namespace {

const QString Generated = QStringLiteral("GEGENEREER");

const QString LastWarning = QStringLiteral("LAST WARNING - Are you want to update this period ?");
const QString NegativePayments = QStringLiteral("There are negative payments - Please correct");
const QString AlreadyPosted = QStringLiteral(
    "This period has already been updated. Are you sure this is not an incorrect double update "
    "and that it is required to add another update to this period to complete it?");
const QString CheckingLabel =
    QStringLiteral("Toets of daar betaalstrokies met negatiewe netto uitbetalings is");
const QString TransferLabel =
    QStringLiteral("Die inligting op die betaalstrokies word oorgedra na permanente l\u00EAers");

// The pay sheets on a cursor of the posting's own, each row's figures worked
// out as the pay sheet's calculated fields work them out, with the context
// read once: the screens' view is not moved row by row, and a row is not
// worked out again on every read.  The cursor reads the fields of
// `definition`, the pay sheet's or fewer.
class PaySheetWalk {
public:
    PaySheetWalk(DataModule &data, const TableDef &definition)
        : sheets(data.session().databases, definition), context_(paySheetContextFrom(data))
    {
        sheets.setDatabaseFolder(data.paySheet.databaseFolder());
        sheets.setIndexName(QStringLiteral("Numeries"));
        sheets.open();
    }

    PaySheetFigures figures() { return calculatePaySheet(rows_.read(), context_); }

    Table sheets;

private:
    PaySheetContext context_;
    PaySheetRowReader rows_{sheets};
};

// The pay sheet narrowed to `fields` and its number, the order's key.
TableDef narrowed(const TableDef &paySheet, const QStringList &fields)
{
    TableDef narrow = paySheet;
    narrow.fields.removeIf([&](const FieldDef &field) {
        return field.name != u"Nommer" && !fields.contains(field.name, Qt::CaseInsensitive);
    });
    return narrow;
}

// What the posting's walk reads of a pay sheet: its figures' inputs, what the
// summary and the history rows take, the pay mark, the balances and the leave
// increment.  The posted copy takes the rest inside the database.
QStringList postedFields()
{
    QStringList fields = paySheetRowFields() + summaryRowFields() + paySheetLinesFields() +
                         QStringList{"Betaal", "Bedrag", "Verlofink"};
    for (const DebtLine &line : debtLines())
        fields.append(QString::fromLatin1(line.balanceField));
    return fields;
}

// Every pay sheet counts, paid or not.
// The check reads every pay sheet in one read of the payroll, with the rows
// ahead of it in blocks, not a statement (on a server a round trip) a row.
bool anyNegativePay(Databases &databases, PaySheetWalk &walk)
{
    Transaction reading(databases);
    bool negative = false;
    for (walk.sheets.first(); !negative && !walk.sheets.eof(); walk.sheets.next())
        negative = walk.figures().Netto.isNegative();
    reading.commit();
    return negative;
}

// The periods view is on the posted period's row.
bool isLastPeriod(Table &periods, int period)
{
    periods.last();
    const bool last = periods.field("Periodenr").asInteger() == period;
    periods.findKey({period});
    return last;
}

// What the posting reads of the company record before it moves the period on.
struct CompanyPeriod {
    QDate begin;               // BPerDatum
    QDate end;                 // EPerDatum
    QString frequency;         // BetaalPeriode
    int taxYear = 0;           // Belastingjaar
    bool medicalCredit = true; // whether its tax tables (BelastingTabelle) give the credit
};

CompanyPeriod companyPeriod(Table &company)
{
    company.first();
    return {company.field("BPerDatum").asDate(), company.field("EPerDatum").asDate(),
            company.field("BetaalPeriode").asString(),
            int(company.field("Belastingjaar").asInteger()),
            givesMedicalCredit(company.field("BelastingTabelle").asString())};
}

void setOrAdd(Field field, qint64 value, bool add)
{
    field.setInteger(add ? field.asInteger() + value : value);
}

void setOrAdd(Field field, Money value, bool add)
{
    field.setMoney(add ? field.asMoney() + value : value);
}

// A first posting sets the period's figures, a second adds to them; ETI is
// the distribution's and starts again from nothing.
void markPeriodPosted(Table &periods, int period, const PeriodTotals &totals, int paySheets)
{
    periods.findKey({period});
    periods.edit();
    const bool add = periods.field("Opdateer").asString() != OpenPeriodMark;
    periods.field("Opdateer").setString(PostedPeriodMark);
    setOrAdd(periods.field("NrWkn"), paySheets, add);
    setOrAdd(periods.field("NrUif"), totals.uifRegistered, add);
    setOrAdd(periods.field("NrSdl"), totals.sdlRegistered, add);
    setOrAdd(periods.field("PayableUIF"), totals.uifTotal, add);
    setOrAdd(periods.field("PayableSDL"), totals.sdlTotal, add);
    setOrAdd(periods.field("LeviableUIF"), totals.uifBase, add);
    setOrAdd(periods.field("LeviableSDL"), totals.sdlBase, add);
    setOrAdd(periods.field("PAYE"), totals.payeTotal, add);
    periods.field("NrETI").setInteger(0);
    periods.field("ETI").setMoney(Money());
    periods.post();
}

// The employees' dates of birth, by number, for the medical contribution's code.
QHash<int, QDate> birthDates(DataModule &data)
{
    Query query(data.session().databases);
    query.setDatabaseFolder(data.paySheet.databaseFolder());
    query.setSql(QStringLiteral("SELECT Nommer, Geboortedatum FROM {db}.AANSTEL"));
    query.open();
    QHash<int, QDate> dates;
    for (query.first(); !query.eof(); query.next())
        dates.insert(query.value(QStringLiteral("Nommer")).toInt(),
                     QDate::fromString(query.value(QStringLiteral("Geboortedatum")).toString(),
                                       Qt::ISODate));
    return dates;
}

// The rows one paid pay sheet adds: its leave increment, history and debts.
class PaidSheetWriter {
public:
    PaidSheetWriter(DataModule &data, int period, const CompanyPeriod &company)
        : databases_(data.session().databases), folder_(data.paySheet.databaseFolder()),
          period_(period), company_(company), user_(data.session().Gebruiker),
          taxYear_(taxYearFor(data.session().now().date(), company.taxYear)),
          births_(birthDates(data))
    {}

    void addLeaveIncrement(Table &paySheet)
    {
        leave_.insert({company_.begin, company_.end, paySheet.field("Verlofink").asFloat(), 0.0,
                       0.0, 0.0, 0.0, 0.0, QStringLiteral("Normale verlof inkrement"),
                       paySheet.field("Nommer").asInteger()});
    }

    void writePaymentHistory(Table &paySheet, const PaySheetFigures &figures)
    {
        if (!lines_)
            lines_.emplace(paySheet); // the walk's cursor, the same for every row
        PaySheetLines sheet = lines_->read(figures.lineAmounts);
        sheet.age = ageForTax(births_.value(sheet.Nommer), taxYear_);
        // A credit typed before the tables changed came off no tax.
        if (!company_.medicalCredit)
            sheet.Medcapped = Money();
        const std::vector<HistoryRow> rows = paymentHistoryRows(sheet);
        // Each table's rows one after the other: the next auto number stays
        // known while no other table took a row.
        for (const HistoryRow &row : rows)
            history_.insert({period_, sheet.Nommer, row.Rekening, company_.end, Generated,
                             row.Beskrywing, row.Hoev, QVariant::fromValue(row.Tarief),
                             QVariant::fromValue(row.Debiet), QVariant::fromValue(row.Krediet),
                             user_, row.Kode, row.Ind ? QVariant(*row.Ind) : QVariant(),
                             row.Klaringno ? QVariant(*row.Klaringno) : QVariant()});
        for (const HistoryRow &row : rows)
            if (row.debt)
                debts_.insert({company_.end, Generated, QStringLiteral("Betaling/Aftrekking"),
                               QVariant::fromValue(row.debt->Debiet),
                               QVariant::fromValue(row.debt->Krediet), user_, row.Rekening,
                               sheet.Nommer});
    }

private:
    Databases &databases_;
    QString folder_;
    int period_;
    CompanyPeriod company_;
    QString user_;
    int taxYear_;
    QHash<int, QDate> births_;
    std::optional<PaySheetLinesReader> lines_;
    RowInserter history_{databases_,
                         folder_,
                         QStringLiteral("Trsaksie"),
                         {"Periode", "Klok", "Rekening", "Datum", "Verwysing", "Beskrywing", "Hoev",
                          "Tarief", "Debiet", "Krediet", "Bygewerk", "Kode", "Ind", "Klaringno"}};
    RowInserter debts_{
        databases_,
        folder_,
        QStringLiteral("SKULD2"),
        {"Datum", "Verw", "Besonderhede", "Debiet", "Krediet", "Bygewerk", "Rekening", "Klok"}};
    RowInserter leave_{
        databases_,
        folder_,
        QStringLiteral("LEAVE"),
        {"BDatum", "EDatum", "Inkrement", "BV", "OV", "SV", "MV", "ASV", "VerlofRede", "KlokNr"}};
};

// The rounded net pay a paid pay sheet stores in `Bedrag`, as the period
// summary stores it: the pay sheet's rule stores nothing for a row without a
// number.
std::optional<Money> storedNetPay(Table &paySheet, const SummaryRow &row)
{
    if (paySheet.field("Nommer").isNull())
        return std::nullopt;
    return row.roundedNet;
}

// Each balance less its paired deduction (what the pay sheet's debt rule
// keeps too: it leaves a balance changed in the edit as it stands), and the
// rounded net pay.
void carryBalances(Table &paySheet, std::optional<Money> netPay)
{
    paySheet.edit();
    for (const DebtLine &line : debtLines()) {
        Field balance = paySheet.field(QString::fromLatin1(line.balanceField));
        balance.setMoney(balance.asMoney() -
                         paySheet.field(QString::fromLatin1(line.amountField)).asMoney());
    }
    if (netPay)
        paySheet.field("Bedrag").setMoney(*netPay);
    paySheet.post();
}

// One walk of every pay sheet, one progress step each: every one gets its
// posted copy, as processed (the balances its payslip showed); a paid one is
// added to the period summary, then carries its balances and gets its leave,
// history and debt rows.  An error names the employee.  Returns the number
// of pay sheets.
int postPaySheets(DataModule &data, PeriodSummaryPass &summary, int period,
                  const CompanyPeriod &company, Progress &progress)
{
    PaySheetWalk walk(data, narrowed(data.paySheet.definition(), postedFields()));
    Table &paySheet = walk.sheets;
    progress.setMaximum(paySheet.recordCount());
    PaidSheetWriter writer(data, period, company);
    PostedCopies copies(data.session().databases, paySheet);
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        try {
            const PaySheetFigures figures = walk.figures();
            if (paySheet.field("Betaal").asString() != PaidMark) {
                copies.keep(period, figures);
            } else {
                const SummaryRow row = summaryRowFrom(paySheet, figures);
                summary.add(row);
                const std::optional<Money> netPay = storedNetPay(paySheet, row);
                copies.keep(period, figures, netPay);
                carryBalances(paySheet, netPay);
                writer.addLeaveIncrement(paySheet);
                writer.writePaymentHistory(paySheet, figures);
            }
        } catch (const ConnectionLost &) {
            throw; // its message names the server; no employee is at fault
        } catch (const Error &error) {
            if (paySheet.state() != DatasetState::Browse)
                paySheet.cancel();
            raiseForRow(QStringLiteral("Employee %1").arg(paySheet.field("Nommer").asInteger()),
                        error);
        }
        progress.step();
    }
    return paySheet.recordCount();
}

// Every pay sheet the posting writes, taken at its start in number order, so
// that another computer's edit of one waits for the posting (or, being under
// way, keeps it from starting) instead of breaking it halfway.
void holdPaySheets(Session &session)
{
    openTableIn(session.databases, session.payrollFolder, QStringLiteral("BSTAAT"))->holdRows();
}

void writeDeclarationRows(Session &session, int period, const CompanyPeriod &company,
                          const EmpMonthHandOver &handOver)
{
    const EmpHandOver &amounts = handOver.amounts;
    appendDeclarationRows(session.databases,
                          {session.payrollName,
                           handOver.finYear,
                           handOver.month,
                           period,
                           company.begin,
                           company.end,
                           {{QStringLiteral("SDL"), amounts.sdl},
                            {QStringLiteral("UIF"), amounts.uif},
                            {QStringLiteral("PAYE"), amounts.paye}}},
                          session.now());
}

// The company record takes the new period and its dates together, so that
// no screen shows the new number with the old period's dates.
void makePeriodCurrent(Table &company, Table &periods, int period)
{
    company.first();
    makeCurrentPeriod(periods, company, period);
}

// The periods view on the period's row; false after saying it is missing.
bool periodRowFound(Prompt &prompt, Table &periods, int period)
{
    if (periods.findKey({period}))
        return true;
    prompt.error(
        QStringLiteral("Period %1 is not in the pay periods - nothing was posted").arg(period));
    return false;
}

bool isPosted(Table &periods)
{
    return periods.field("Opdateer").asString() == PostedPeriodMark;
}

} // namespace

bool mayPostAtLevel(Session &session)
{
    if (session.accessLevel == 3 || session.accessLevel == 5)
        return true;
    session.prompt.warn(pick(session.english, QStringLiteral("Wagwoord vlak te laag"),
                             QStringLiteral("Password level too low")));
    return false;
}

PostingTables::PostingTables(DataModule &data)
    : company_(data.company), periods_(data.periods), accounts_(data.accounts),
      paySheet_(data.paySheet)
{
    loadAccountSetup(data.session(), data.accounts);
}

std::optional<PostingPlan> confirmPosting(DataModule &data, const PayrollAsAsked &asked)
{
    Session &session = data.session();
    Prompt &prompt = session.prompt;
    session.periodPosted = false;
    data.company.first();
    const int period = int(data.company.field("Periode").asInteger());
    if (!mayPostAtLevel(session))
        return std::nullopt;
    if (askDefaultNo(prompt, LastWarning, QuestionKind::Warning) != Answer::Yes)
        return std::nullopt;
    if (!periodRowFound(prompt, data.periods, period))
        return std::nullopt;
    const PostingPlan plan{period, isPosted(data.periods), asked};
    if (plan.postedBefore) {
        prompt.inform(AlreadyPosted);
        if (askDefaultNo(prompt, AlreadyPosted, QuestionKind::Information) != Answer::Yes)
            return std::nullopt;
    }
    return plan;
}

bool postingStillStands(DataModule &data, const PostingPlan &plan, Progress &progress)
{
    Session &session = data.session();
    Prompt &prompt = session.prompt;
    Table &company = data.company;
    Table &periods = data.periods;
    if (!payrollStillAsAsked(data, plan.period, plan.asked))
        return false;
    company.refresh();
    periods.refresh();
    company.first();
    if (company.field("Periode").asInteger() != plan.period) {
        prompt.error(periodChangedMeanwhile(plan.period));
        return false;
    }
    if (!periodRowFound(prompt, periods, plan.period))
        return false;
    if (isPosted(periods) != plan.postedBefore) {
        prompt.error(periodChangedMeanwhile(plan.period));
        return false;
    }
    if (!paidSheetsAsProcessed(data))
        return false;
    PaySheetWalk walk(data, narrowed(data.paySheet.definition(), paySheetRowFields()));
    progress.setMaximum(walk.sheets.recordCount());
    progress.setLabel(CheckingLabel);
    if (anyNegativePay(session.databases, walk)) {
        prompt.error(NegativePayments);
        return false;
    }
    progress.setLabel(TransferLabel);
    if (isLastPeriod(periods, plan.period) &&
        periodLength(company.field("BetaalPeriode").asString()) == 0) {
        prompt.warn(frequencyFirst(session));
        return false;
    }
    return true;
}

int addNextPeriod(Table &periods, int period, const QString &betaalPeriode)
{
    periods.findKey({period});
    periods.next();
    if (periods.eof())
        return appendPeriodAfterLast(periods, betaalPeriode);
    return int(periods.field("Periodenr").asInteger());
}

int writePosting(DataModule &data, const PostingPlan &plan, const EmpMonthHandOver &handOver,
                 Progress &progress)
{
    Session &session = data.session();
    holdPaySheets(session);
    const CompanyPeriod company = companyPeriod(data.company);
    PeriodSummaryPass summaryPass(data);
    const int paySheets = postPaySheets(data, summaryPass, plan.period, company, progress);
    const PeriodSummary summary = summaryPass.write(data);
    summaryPass.publish(session, summary);
    markPeriodPosted(data.periods, plan.period, session.periodTotals, paySheets);
    const int next = addNextPeriod(data.periods, plan.period, company.frequency);
    writeDeclarationRows(session, plan.period, company, handOver);
    makePeriodCurrent(data.company, data.periods, next);
    return next;
}

QString periodPostedText(int period, int current, bool eng)
{
    return pick(eng,
                QStringLiteral("Periode %1 is bygewerk; periode %2 is nou die huidige periode."),
                QStringLiteral("Period %1 was posted; period %2 is now the current period."))
        .arg(period)
        .arg(current);
}

void refreshWrittenViews(DataModule &data)
{
    for (Table *view : {&data.paySheet, &data.paymentHistory, &data.allPaymentHistory,
                        &data.paymentHistoryForExport, &data.transactions, &data.reportTransactions,
                        &data.debtPayments, &data.leave})
        if (view->isActive() && view->state() == DatasetState::Browse)
            view->refresh();
}

} // namespace velder
