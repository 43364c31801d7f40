// Posting the open period's bundles into the pay sheets.
#include "capture/piecework/bundles/bundle_posting.h"

#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_fields.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/db/table/calculation_paused.h"
#include "platform/db/transactions/transaction.h"
#include "platform/money/rounding.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QHash>
#include <array>
#include <map>
#include <optional>

namespace velder {

namespace {

constexpr int EarningLines = 10;

// One worker's piecework on one earning line.
struct PostingTotal {
    double qty = 0;
    Money subTotal;
    Money tariff;
    double hours = 0;
};

// By worker, then earning line.
using PostingTotals = std::map<std::pair<qint64, int>, PostingTotal>;

struct ActivityAccounts {
    QHash<QString, int> lineOf; // by the activity's exact name
    std::array<int, EarningLines + 1> activitiesOn{};
};

bool answersYes(Prompt &prompt, const QString &question)
{
    return askDefaultNo(prompt, question, QuestionKind::Confirmation) == Answer::Yes;
}

ActivityAccounts activityAccounts(Table &activities)
{
    ActivityAccounts accounts;
    for (activities.first(); !activities.eof(); activities.next()) {
        const int line = int(activities.field(QStringLiteral("Account")).asInteger());
        accounts.lineOf.insert(activities.field(QStringLiteral("Activity")).asString(), line);
        if (line >= 1 && line <= EarningLines)
            ++accounts.activitiesOn[line];
    }
    return accounts;
}

void showPeriod(Table &bundles, qint64 period, std::optional<bool> posted)
{
    Filter filter = Filter::where(QStringLiteral("Period"), Filter::Equal, period);
    if (posted)
        filter.andWhere(QStringLiteral("Posted"), Filter::Equal, *posted);
    bundles.setFiltered(false);
    bundles.setFilter(filter);
    bundles.setFiltered(true);
}

void showAll(Table &bundles)
{
    bundles.setFiltered(false);
    bundles.setFilter(Filter());
}

// "Bundle <No> contains workers ..." for the first unposted bundle of the
// period with a line never recalculated; the bundles stay filtered to them.
std::optional<QString> firstLineWithoutEarnings(DataModule &data, qint64 period)
{
    Table &bundles = data.pieceworkBundles;
    Table &lines = data.pieceworkBundleLines;
    showPeriod(bundles, period, false);
    for (bundles.first(); !bundles.eof(); bundles.next())
        for (lines.first(); !lines.eof(); lines.next())
            if (lines.field(QStringLiteral("SubTot")).isNull())
                return QStringLiteral("Bundle %1 contains workers with no Qty. Please fix first.")
                    .arg(bundles.field(QStringLiteral("No")).asInteger());
    showAll(bundles);
    return std::nullopt;
}

// The check reads every line of the period in one read of the payroll, not
// under a lock of its own for each line.
std::optional<QString> refuseLineWithoutEarnings(DataModule &data, qint64 period)
{
    Transaction reading(data.session().databases);
    std::optional<QString> refused = firstLineWithoutEarnings(data, period);
    reading.commit();
    return refused;
}

// A bundle's lines' fields, found once for the walk.
struct BundleLineFields {
    explicit BundleLineFields(Table &lines)
        : worker(lines.field(QStringLiteral("WorkerNo"))),
          qty(lines.field(QStringLiteral("AdjQty"))),
          subTotal(lines.field(QStringLiteral("SubTot"))),
          hours(lines.field(QStringLiteral("HrsWorked"))),
          tariff(lines.field(QStringLiteral("AdjTariff")))
    {}
    Field worker, qty, subTotal, hours, tariff;
};

// A worker's first line on an earning line is posted at its own tariff; more
// lines at the average, and at 0 when their quantities add up to nothing.
void addLine(PostingTotals &totals, const BundleLineFields &fields, int line)
{
    const auto [at, added] = totals.try_emplace({fields.worker.asInteger(), line});
    PostingTotal &total = at->second;
    total.qty += fields.qty.asFloat();
    total.subTotal += fields.subTotal.asMoney();
    total.hours += fields.hours.asFloat();
    if (added)
        total.tariff = fields.tariff.asMoney();
    else
        total.tariff =
            total.qty == 0 ? Money() : currencyRound(total.subTotal.toDouble() / total.qty);
}

// Sums every bundle of the period, posted before or not, and marks each posted.
PostingTotals totalBundles(DataModule &data, qint64 period, const ActivityAccounts &accounts)
{
    Table &bundles = data.pieceworkBundles;
    Table &lines = data.pieceworkBundleLines;
    PostingTotals totals;
    const BundleLineFields fields(lines);
    showPeriod(bundles, period, std::nullopt);
    for (bundles.first(); !bundles.eof(); bundles.next()) {
        const int line =
            accounts.lineOf.value(bundles.field(QStringLiteral("Activity")).asString(), 0);
        if (line != 0)
            for (lines.first(); !lines.eof(); lines.next())
                addLine(totals, fields, line);
        if (!bundles.field(QStringLiteral("Posted")).asBool()) {
            bundles.edit();
            bundles.field(QStringLiteral("Posted")).setBool(true);
            bundles.post();
        }
    }
    showAll(bundles);
    return totals;
}

// The pay sheet's fields the posting writes, found once for the walk.
struct PaySheetLines {
    explicit PaySheetLines(Table &paySheet)
        : number(paySheet.field(QStringLiteral("Nommer"))),
          quantity(fieldsNamed(paySheet, paySheetLineFields().Hoev)),
          tariff(fieldsNamed(paySheet, paySheetLineFields().Tarief))
    {}
    Field number;
    std::array<Field, EarningLines> quantity, tariff;
};

// Rewrites the employee's piecework hours of the period from nothing.
void writeHours(Table &employees, const Field &hoursField, qint64 worker, double hours)
{
    if (!employees.locate({QStringLiteral("Nommer")}, {worker}))
        return;
    employees.edit();
    hoursField.setFloat(hours);
    employees.post();
}

void writePaySheets(DataModule &data, const PaySheetLines &fields, const PostingTotals &totals)
{
    Table &paySheet = data.paySheet;
    const Field hoursField = data.employees.field(QStringLiteral("Verlofbegin"));
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const qint64 worker = fields.number.asInteger();
        double hours = 0;
        const auto end = totals.lower_bound({worker + 1, 0});
        auto at = totals.lower_bound({worker, 0});
        if (at != end)
            paySheet.edit();
        for (; at != end; ++at) {
            const auto &[key, total] = *at;
            hours += total.hours;
            if (key.second < 1 || key.second > EarningLines)
                continue;
            fields.quantity[size_t(key.second - 1)].setFloat(total.qty);
            fields.tariff[size_t(key.second - 1)].setMoney(total.tariff);
        }
        if (paySheet.state() == DatasetState::Edit)
            paySheet.post();
        writeHours(data.employees, hoursField, worker, hours);
    }
}

// An earning line shared by several activities carries one amount: the
// quantity 1 at the line's amount (quantity x rate) as the totals left it.
void foldSharedLines(Table &paySheet, const PaySheetLines &fields, const ActivityAccounts &accounts)
{
    for (int line = 1; line <= EarningLines; ++line) {
        if (accounts.activitiesOn[line] < 2)
            continue;
        const Field &quantity = fields.quantity[size_t(line - 1)];
        const Field &tariff = fields.tariff[size_t(line - 1)];
        for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
            const Money amount = lineCents(quantity.asFloat(), tariff.asMoney());
            paySheet.edit();
            quantity.setFloat(1);
            tariff.setMoney(amount);
            paySheet.post();
        }
    }
}

} // namespace

void postAllBundles(Prompt &prompt, DataModule &data)
{
    if (!answersYes(prompt, QStringLiteral("Post all bundles for the current Pay Period?")))
        return;
    const qint64 period = data.company.field(QStringLiteral("Periode")).asInteger();
    // The walks over the lines read none of their worker rates.
    CalculationPaused lineRates(data.pieceworkBundleLines);
    if (const auto refused = refuseLineWithoutEarnings(data, period)) {
        lineRates.resume();
        prompt.warn(*refused);
        return;
    }
    if (!answersYes(prompt,
                    QStringLiteral("Last Warning. Are you sure you want to post all bundles "
                                   "for current Pay Period?"))) {
        lineRates.resume();
        return;
    }
    const ActivityAccounts accounts = activityAccounts(data.costingActivities);
    try {
        Transaction transaction(data.session().databases);
        const PostingTotals totals = totalBundles(data, period, accounts);
        // The walks work out the line amounts they need themselves.
        PaySheetFiguresPaused figures(data);
        CalculationPaused employeeFigures(data.employees);
        const PaySheetLines fields(data.paySheet);
        writePaySheets(data, fields, totals);
        foldSharedLines(data.paySheet, fields, accounts);
        employeeFigures.resume();
        figures.resume();
        transaction.commit();
        lineRates.resume();
    } catch (...) {
        showAll(data.pieceworkBundles);
        throw;
    }
    prompt.inform(QStringLiteral("Posted to the paysheets."));
}

} // namespace velder
