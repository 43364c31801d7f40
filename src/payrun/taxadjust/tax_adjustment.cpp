// The tax adjustment's steps: the chosen pay sheets, their service periods
// and history totals, then each one's tax, line 1 and report lines.
#include "payrun/taxadjust/tax_adjustment.h"

#include "core/account_roles.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/recordrules/employee_rules.h"
#include "payrun/pay_marks.h"
#include "payrun/processing/run_tax_year.h"
#include "payrun/taxadjust/tax_adjustment_report.h"
#include "payslips/print/print_selection.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/files/path_lookup.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "platform/taxtables/tax_exchange.h"
#include "platform/text/cp1252.h"
#include "setup/accounts/accounts.h"
#include "setup/periods/pay_periods.h"
#include "setup/periods/period_of_the_frequency.h"

#include <QHash>

namespace velder {

namespace {

const QString Done = QStringLiteral("Done");

// What the calculation reads of the company record.
struct AdjustmentSettings {
    int firstPeriod = 0; // BPeriode
    int lastPeriod = 0;  // EPeriode
    int currentPeriod = 0;
    int year = 0;
    QString tables;
    QString frequency;         // BetaalPeriode
    double periodsPerYear = 1; // n
    PrintRanges ranges;
};

AdjustmentSettings readSettings(DataModule &data)
{
    Table &company = data.company;
    if (company.state() != DatasetState::Browse)
        company.post();
    AdjustmentSettings settings;
    settings.ranges = printRanges(data);
    settings.firstPeriod = int(company.field("BPeriode").asInteger());
    settings.lastPeriod = int(company.field("EPeriode").asInteger());
    settings.currentPeriod = int(company.field("Periode").asInteger());
    settings.year = int(company.field("Belastingjaar").asInteger());
    settings.tables = company.field("BelastingTabelle").asString();
    settings.frequency = company.field("BetaalPeriode").asString();
    // A frequency none of the seven counts one period a year.
    const double periods = periodsPerYear(settings.frequency);
    settings.periodsPerYear = periods > 0 ? periods : 1;
    return settings;
}

Query openQuery(DataModule &data, const QString &sql)
{
    Query query(data.session().databases);
    query.setDatabaseFolder(data.paySheet.databaseFolder());
    query.setSql(sql);
    return query;
}

QDate dateOf(const QVariant &value)
{
    return QDate::fromString(value.toString(), Qt::ISODate);
}

QDate periodDate(DataModule &data, int period, const char *field)
{
    Query query =
        openQuery(data, QStringLiteral("SELECT %1 FROM {db}.PERIODES WHERE Periodenr = :period")
                            .arg(QString::fromLatin1(field)));
    query.bind(QStringLiteral(":period"), period);
    query.open();
    if (query.eof())
        throw Error(QStringLiteral("Period %1 is not in the pay periods").arg(period));
    return dateOf(query.value(QString::fromLatin1(field)));
}

// The tax is annualised by the payroll's frequency, which a posted period does
// not keep: one of another length would be taxed as a period of this one.
void requireChosenPeriodsOfTheFrequency(DataModule &data, const AdjustmentSettings &settings)
{
    requirePeriodsOfTheFrequency(
        data.session().databases, data.paySheet.databaseFolder(), settings.frequency,
        periodNumbers(settings.firstPeriod, settings.lastPeriod),
        QStringLiteral("its pay would be taxed as such a period's. Choose periods of the pay "
                       "frequency, or the pay frequency their dates are, and calculate again. "
                       "No pay sheet was adjusted."));
}

ChosenPeriods chosenPeriods(DataModule &data, const AdjustmentSettings &settings)
{
    return {periodDate(data, settings.firstPeriod, "Begindatum"),
            periodDate(data, settings.lastPeriod, "Einddatum"),
            settings.lastPeriod - settings.firstPeriod + 1};
}

// What the calculation reads of the employee master.
struct MasterFacts {
    QString LBS;
    QDate birth;
};

QHash<int, MasterFacts> masterFacts(DataModule &data)
{
    Query query =
        openQuery(data, QStringLiteral("SELECT Nommer, LBS, Geboortedatum FROM {db}.AANSTEL"));
    query.open();
    QHash<int, MasterFacts> facts;
    for (query.first(); !query.eof(); query.next())
        facts.insert(query.value(QStringLiteral("Nommer")).toInt(),
                     {query.value(QStringLiteral("LBS")).toString(),
                      dateOf(query.value(QStringLiteral("Geboortedatum")))});
    return facts;
}

// Every employee's service periods, in the order they were written.
QHash<int, QList<ServicePeriod>> servicePeriods(DataModule &data)
{
    Query query = openQuery(data, QStringLiteral("SELECT Nommer, Indiensdatum, Ontslagdatum "
                                                 "FROM {db}.Ontslag ORDER BY Nr"));
    query.open();
    QHash<int, QList<ServicePeriod>> periods;
    for (query.first(); !query.eof(); query.next())
        periods[query.value(QStringLiteral("Nommer")).toInt()].append(
            {dateOf(query.value(QStringLiteral("Indiensdatum"))),
             dateOf(query.value(QStringLiteral("Ontslagdatum")))});
    return periods;
}

bool isChosen(Table &paySheet, const PrintRanges &ranges, const QHash<int, MasterFacts> &masters)
{
    const QString team = paySheet.field("Werkspan").asString();
    const int nommer = int(paySheet.field("Nommer").asInteger());
    return team >= ranges.firstTeam && team <= ranges.lastTeam && nommer >= ranges.firstEmployee &&
           nommer <= ranges.lastEmployee && paySheet.field("Betaal").asString() == PaidMark &&
           masters.value(nommer).LBS == Geregistreer;
}

// A record with the days employed for every chosen pay sheet, by number; the
// engagement dates of all are checked before any record is made.
QHash<int, TaxAdjustmentRecord> chosenRecords(DataModule &data, const AdjustmentSettings &settings,
                                              const QHash<int, MasterFacts> &masters,
                                              const ChosenPeriods &chosen)
{
    const QHash<int, QList<ServicePeriod>> periods = servicePeriods(data);
    QList<int> numbers;
    Table &paySheet = data.paySheet;
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        if (isChosen(paySheet, settings.ranges, masters))
            numbers.append(int(paySheet.field("Nommer").asInteger()));
    for (const int nommer : numbers)
        checkEngaged(nommer, periods.value(nommer), data.session().english);
    QHash<int, TaxAdjustmentRecord> records;
    for (const int nommer : numbers)
        records.insert(nommer, {nommer, {}, daysEmployed(nommer, periods.value(nommer), chosen)});
    return records;
}

// The payment history of the chosen periods, summed per employee and account.
void addHistoryTotals(DataModule &data, const AdjustmentSettings &settings,
                      QHash<int, TaxAdjustmentRecord> &records)
{
    Query query = openQuery(
        data, QStringLiteral("SELECT Klok, Rekening, COALESCE(SUM(Debiet), 0) AS Debits, "
                             "COALESCE(SUM(Krediet), 0) AS Credits FROM {db}.Trsaksie "
                             "WHERE Periode BETWEEN :first AND :last GROUP BY Klok, Rekening"));
    query.bind(QStringLiteral(":first"), settings.firstPeriod);
    query.bind(QStringLiteral(":last"), settings.lastPeriod);
    query.open();
    for (query.first(); !query.eof(); query.next()) {
        const auto record = records.find(query.value(QStringLiteral("Klok")).toInt());
        if (record != records.end())
            addHistoryRow(*record, query.value(QStringLiteral("Rekening")).toInt(),
                          Money::fromUnits(query.value(QStringLiteral("Debits")).toLongLong()),
                          Money::fromUnits(query.value(QStringLiteral("Credits")).toLongLong()));
    }
}

class EmployeeAdjustment {
public:
    EmployeeAdjustment(DataModule &data, const AdjustmentSettings &settings,
                       const ChosenPeriods &chosen, AdjustmentYear year, AdjustmentReport &report)
        : settings_(settings), chosen_(chosen), year_(year), report_(report),
          accounts_(data.session().accountSettings)
    {}

    // The pay sheet's line 1 after the adjustment; none when its PAYE
    // status leaves it alone.
    std::optional<Money> adjust(Table &paySheet, const TaxAdjustmentRecord &record, double age)
    {
        const PayeRow current = payeRowFrom(paySheet);
        const double worked = periodsWorked(record.days, chosen_);
        report_.employee(record.Nommer, paySheet.field("Naam").asString(), chosen_, record.days,
                         worked);
        report_.accounts(record, current, accounts_);
        const TaxYearRules rules =
            taxYearRules(settings_.tables, age, settings_.year,
                         worked != 0 ? settings_.periodsPerYear / worked : 0);
        report_.medicalDeductions(record, current, rules);
        const TaxableAmount taxable =
            taxableAmount(adjustedLines(record, current, year_), accounts_, rules);
        report_.taxable(taxable.T, settings_.year, age, settings_.periodsPerYear, settings_.tables);
        const Money regularTax =
            worked != 0 ? Money::fromDouble(askTaxTables(
                              settings_.tables,
                              {taxable.T, age, rules.periodsPerYear, settings_.year}, exchange_))
                        : Money();
        // Annual payments beside the annual equivalent of the regular pay, T x n / W.
        const Money annualTax =
            annualPaymentsTax(taxable.T * rules.periodsPerYear, taxable.X, taxable.E,
                              yearTaxOf(settings_.tables, age, settings_.year, exchange_));
        report_.annualPayments(taxable.X, annualTax);
        const Money tax = regularTax + annualTax;
        report_.tax(current.LBS, tax, record.total(AccountRole::Paye));
        if (current.LBS != Geregistreer)
            return std::nullopt;
        // Credits an earlier run took off under another country's tables
        // were none of its own: the year's tax takes them back.
        const Money creditsGiven =
            rules.medicalCredit ? record.total(AccountRole::MedicalTaxCredit) : Money();
        const Money bedrag1 = adjustedPaye(tax, record, creditsGiven, taxable.C);
        report_.adjusted(creditsGiven, taxable.C, bedrag1);
        return bedrag1;
    }

private:
    const AdjustmentSettings &settings_;
    const ChosenPeriods &chosen_;
    AdjustmentYear year_;
    AdjustmentReport &report_;
    const Accounts &accounts_;
    TaxExchange exchange_;
};

void calculate(DataModule &data, AdjustmentYear year, const AdjustmentSettings &settings,
               AdjustmentReport &report)
{
    const QHash<int, MasterFacts> masters = masterFacts(data);
    const ChosenPeriods chosen = chosenPeriods(data, settings);
    QHash<int, TaxAdjustmentRecord> records = chosenRecords(data, settings, masters, chosen);
    addHistoryTotals(data, settings, records);
    {
        const ScopedOpen accounts(data.accounts);
        loadAccountSetup(data.session(), data.accounts);
    }
    EmployeeAdjustment employee(data, settings, chosen, year, report);
    Transaction transaction(data.session().databases);
    Table &paySheet = data.paySheet;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const int nommer = int(paySheet.field("Nommer").asInteger());
        const auto record = records.constFind(nommer);
        if (record == records.constEnd())
            continue;
        const double age = ageForTax(masters.value(nommer).birth, settings.year);
        if (const std::optional<Money> bedrag1 = employee.adjust(paySheet, *record, age)) {
            paySheet.edit();
            paySheet.field("Bedrag1").setMoney(*bedrag1);
            paySheet.post();
        }
    }
    transaction.commit();
}

} // namespace

bool confirmTaxAdjustment(Prompt &prompt, AdjustmentYear year, bool eng)
{
    const QString question = year == AdjustmentYear::Current
                                 ? pick(eng, QStringLiteral("Doen belasting aanpassing ?"),
                                        QStringLiteral("Do the tax adjustment ?"))
                                 : pick(eng, QStringLiteral("Bepaal belasting tekorte/oorskotte ?"),
                                        QStringLiteral("Determine tax shortfalls/surpluses ?"));
    return prompt.ask(question, QuestionKind::Confirmation, Buttons::YesNo) == Answer::Yes;
}

void adjustTax(DataModule &data, AdjustmentYear year)
{
    Session &session = data.session();
    const QString path = findCaseInsensitive(session.payrollFolder, AdjustmentReportName);
    const AdjustmentSettings settings = readSettings(data);
    requireChosenPeriodsOfTheFrequency(data, settings);
    AdjustmentReport report;
    if (const std::optional<QString> standIn = taxTableStandInNotice(data, settings.year)) {
        session.prompt.inform(*standIn);
        report.note(*standIn);
    }
    report.rule();
    try {
        calculate(data, year, settings, report);
        writeAnsiLines(path, report.lines());
        if (year == AdjustmentYear::Current && data.periods.isActive())
            data.periods.findKey({settings.currentPeriod});
    } catch (...) {
        // The report holds what was worked out up to the stop.
        writeAnsiLines(path, report.lines());
        throw;
    }
    session.prompt.inform(Done);
}

} // namespace velder
