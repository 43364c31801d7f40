// The steps of the Process command.
#include "payrun/processing/process_command.h"

#include "core/minimums/hourly_wage.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrun/pay_marks.h"
#include "payrun/processing/processing_steps.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/money/rounding.h"
#include "platform/prompt/default_no.h"
#include "setup/payrules/line_one_checks.h"
#include "setup/payrules/overtime_settings.h"

#include <cmath>

namespace velder {

namespace {

// Carries out the Process command up to the opening of the wizard, and supplies the overtime
// pricing a processing uses. runProcessCommand() leads: it reads the overtime scale so that bad
// settings raise at once, asks about the rates, has copyStatusesUnlessNegativePay() walk the pay
// sheets, and passes the answer to the wizard. Rates 2 and 3 are not written on that path;
// writeOvertimeRates() does it when called with a scale. overtimeScale() gathers the factors and
// hours, and OvertimeScale::divisorOf() turns them into one employee's divisor.
const QString RecalculatingLabel =
    QStringLiteral("Oortyd tariewe 2 en 3 word herbereken volgens die opgestelde skale");
const QString TestingLabel = QStringLiteral("Toets of daar enige negatiewe uitbetalings bestaan");
// The statuses the employee master takes over from his pay sheet.
const char *const CopiedStatuses[] = {"LBS", "WVF", "Vakbond", "Werkspan"};

// The maximum is the number of rows at this moment, so a walk should step once for each row it
// passes.
std::unique_ptr<Progress> progressOver(Session &session, Table &paySheet, const QString &label)
{
    auto progress = session.prompt.progress(label);
    progress->setMaximum(paySheet.recordCount());
    return progress;
}

void copyStatuses(Table &paySheet, Table &master)
{
    // A pay sheet without a master row is passed over in silence, so a missing employee does not
    // stop the walk here.
    if (!master.locate({QStringLiteral("Nommer")}, {paySheet.field("Nommer").asInteger()}))
        return;
    master.edit();
    for (const char *status : CopiedStatuses)
        master.field(QString::fromLatin1(status))
            .setString(paySheet.field(QString::fromLatin1(status)).asString());
    master.post();
}

} // namespace

QString noOvertimeFactors(bool eng)
{
    return pick(eng,
                QStringLiteral("Geen oortyd faktore is opgestel nie (Setup > Overtime "
                               "Calculation): tarief 2 en tarief 3 bly soos hulle is."),
                QStringLiteral("No overtime factors are set (Setup > Overtime Calculation): "
                               "rate 2 and rate 3 stay as they are."));
}

OvertimeRates overtimeRates(Money rate1, double factor1, double factor2, double divisor, bool eng)
{
    // NaN compares unequal to 0, so the test for a finite number is needed to catch it as well.
    if (!std::isfinite(divisor) || divisor == 0)
        throw Error(pick(eng,
                         QStringLiteral("Die deeltal (ure per dag) is 0 - voltooi eers die "
                                        "deeltal"),
                         QStringLiteral("The divisor (hours per day) is 0 - complete it first")));
    // With a rate 1 of 800.00 for a day of 8 hours and factors 1.5 and 2, rate 2 becomes 150.00
    // and rate 3 becomes 200.00.
    return {rateOfHours(rate1, factor1, divisor), rateOfHours(rate1, factor2, divisor)};
}

OvertimeFactors overtimeFactors(DataModule &data)
{
    Table &company = data.company;
    const ScopedOpen open(company);
    company.first();
    return {company.field("Oortydtarief1").asFloat(), company.field("Oortydtarief2").asFloat()};
}

// The rule is put together from the members at each call, so the hours and weeks per period must
// be filled in before the first employee paid by the period is asked for.
std::optional<double> OvertimeScale::divisorOf(qint64 employee) const
{
    const LineOneHours rule{lineOnePays.payroll(), hoursPerDay, hoursPerPeriod, weeksPerPeriod};
    return hoursPaidPerUnit(rule, lineOnePays.employeeOf(employee));
}

OvertimeScale overtimeScale(Session &session, DataModule &data)
{
    const ScopedOpen employees(data.employees);
    return overtimeScale(session, data, LineOnePays(data),
                         readLineOneHoursPerDay(data.employees.databaseFolder()));
}

OvertimeScale overtimeScale(Session &session, DataModule &data, LineOnePays lineOnePays,
                            double hoursPerDay)
{
    const ScopedOpen employees(data.employees);
    // `lineOnePays` is moved from here, so the code below asks scale.lineOnePays instead. The
    // hours and weeks per period start at 0.
    OvertimeScale scale{overtimeFactors(data), hoursPerDay, std::move(lineOnePays)};
    const LineOnePay payroll = scale.lineOnePays.payroll();
    // Called only for the error it raises when the hours per day are 0; the rates it returns are
    // dropped. A payroll paid by the hour skips this, so there a 0 is no obstacle.
    if (payroll != LineOnePay::Hour) // the hours per day then divide
        overtimeRates(Money(), scale.factors.normal, scale.factors.sunday, scale.hoursPerDay,
                      session.english);
    if (!scale.lineOnePays.any(LineOnePay::Period))
        return scale;
    // A period's wage is priced over "Normal Hours Per Period ", which Overtime
    // Calculation checks, as its hours worked are counted: never over `DEELTAL`,
    // which other windows show and a clerk may have typed a day's hours into.
    const QString &payrollFolder = data.employees.databaseFolder();
    scale.hoursPerPeriod = readNormalHoursPerPeriod(session.databases, payrollFolder);
    scale.weeksPerPeriod = readWeeksPerPeriod(session.databases, payrollFolder);
    requireHoursPerPeriodWithinTheAct(session.databases, payrollFolder, scale.hoursPerPeriod,
                                      QStringLiteral("Nothing was processed."));
    return scale;
}

void writeOvertimeRates(Session &session, Table &paySheet, const OvertimeScale &scale)
{
    const OvertimeFactors &factors = scale.factors;
    const auto progress = progressOver(session, paySheet, RecalculatingLabel);
    Transaction transaction(session.databases);
    // The progress steps in the loop header so that a row left by `continue` is counted too.
    for (paySheet.first(); !paySheet.eof(); paySheet.next(), progress->step()) {
        const auto divisor = scale.divisorOf(paySheet.field("Nommer").asInteger());
        if (!divisor)
            continue; // the run's check names him where his hours are priced
        const OvertimeRates rates =
            overtimeRates(paySheet.field("Tarief1").asMoney(), factors.normal, factors.sunday,
                          *divisor, session.english);
        paySheet.edit();
        // A factor of 0 would work out to a rate of 0.00 and wipe out a tariff typed by hand, so
        // each rate is written only when its own factor is set.
        if (factors.normal != 0)
            paySheet.field("Tarief2").setMoney(rates.rate2);
        if (factors.sunday != 0)
            paySheet.field("Tarief3").setMoney(rates.rate3);
        paySheet.post();
    }
    // Reached only after the last row: an error raised on the way leaves the function before
    // anything is committed.
    transaction.commit();
}

bool copyStatusesUnlessNegativePay(Session &session, DataModule &data)
{
    Table &paySheet = data.paySheet;
    // A second view of the employee table, so that searching for each employee does not move the
    // row a window shows through data.employees.
    const auto master =
        openTableIn(session.databases, paySheet.databaseFolder(), data.employees.tableName());
    const auto progress = progressOver(session, paySheet, TestingLabel);
    bool passed = true;
    {
        // The block ends the transaction before the refresh and the error message, so none stays
        // open while the user reads.
        Transaction transaction(session.databases);
        for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
            // Exactly -0.01 stops the walk and 0.00 does not; an unpaid pay sheet may be negative.
            // If the second of three pay sheets is paid at -5.00, the first has its statuses
            // copied and the other two do not.
            if (paySheet.field("Betaal").asString() == PaidMark &&
                paySheet.field("NKleing").asMoney() <= Money::fromCents(-1)) {
                passed = false;
                break;
            }
            copyStatuses(paySheet, *master);
            progress->step();
        }
        // The rows passed keep their statuses also when a later one stops the walk.
        transaction.commit();
    }
    // The statuses were written through the other view, so an open data.employees has to read its
    // rows again to show them.
    if (data.employees.isActive())
        data.employees.refresh();
    if (!passed)
        session.prompt.error(NegativePaymentsMessage);
    return passed;
}

void runProcessCommand(Session &session, DataModule &data,
                       const std::function<void(bool overtimeRates)> &openWizard)
{
    // This index sets the order of the walk below, and with it which pay sheets have their
    // statuses copied before a negative payment stops it.
    data.paySheet.setIndexName(QStringLiteral("Numeries"));
    // What the run prices an hour by is said now, before anything is written.
    overtimeScale(session, data);
    bool overtimeRates = false;
    // Without factors there is nothing to work out, so the user is only told and the command goes
    // on with the rates left alone. Otherwise nothing but a Yes sets the flag.
    if (!overtimeFactors(data).anySet()) {
        session.prompt.inform(noOvertimeFactors(session.english));
    } else if (askDefaultNo(session.prompt,
                            pick(session.english, OvertimeQuestion, OvertimeQuestionEnglish),
                            QuestionKind::Warning) == Answer::Yes) {
        overtimeRates = true;
    }
    // The user has already seen the message by now, so the command ends quietly and the wizard
    // stays closed.
    if (!copyStatusesUnlessNegativePay(session, data))
        return;
    openWizard(overtimeRates);
}

} // namespace velder
