// The certificate run, its service check and the certificate pass.
#include "returns/certificates/certificate_processing.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "employees/employeefile/service_record.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/ini/ini_file.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "returns/certificates/certificate_amounts.h"
#include "returns/certificates/certificate_year_check.h"
#include "returns/certificates/history_by_code.h"
#include "returns/journal/certificate_settings.h"
#include "returns/journal/tax_period.h"
#include "returns/sars/certificate_periods.h"
#include "returns/sars/fields/error_log.h"

#include <QDate>
#include <map>
#include <set>

namespace velder {

namespace {

// Turns the payment history into certificate lines for the employees on the pay sheet.
// CertificateProcessing::run() goes through its checks before it writes certificates, then calls
// pass() twice; pass() asks for confirmation, opens the tables and hands the work to the local
// class Pass. There the order is fixed: prepare() loads the history and codes, writeLines()
// replaces the lines and updates the master records, and dropEmployeesWithoutLines() trims the pay
// sheet with the help of kept_, which writeLines() filled. Both walks share one transaction and
// the cursors of the data module's tables, so the current row matters throughout. This bound is
// the day that both ends of the tax period must lie after.
const QDate TaxPeriodBound(2000, 1, 1);

struct SourceCode {
    int group = 0;
    QString description;
};

// The program folder's "Kodes", by code.
std::map<int, SourceCode> sourceCodes(Session &session)
{
    // The rows are copied into the map, so the table is needed just for this function and the
    // employees are later served from memory.
    const std::unique_ptr<Table> codes =
        openTableIn(session.databases, session.programFolder, QStringLiteral("Kodes"));
    std::map<int, SourceCode> found;
    for (codes->first(); !codes->eof(); codes->next()) {
        bool whole = false;
        const int code = codes->field("Kode").asString().trimmed().toInt(&whole);
        // "Kode" is text: "3601 " is trimmed and becomes 3601, while a blank or "36A1" clears
        // `whole` and the row is passed over. try_emplace keeps the first row when two give the
        // same number.
        if (whole)
            found.try_emplace(code, SourceCode{int(codes->field("Grp").asInteger()),
                                               codes->field("Beskrywing").asString()});
    }
    return found;
}

// Days of the tax period the employee served, over his service rows.
int daysEmployed(Table &servicePeriods, QDate first, QDate last)
{
    // Separate spells of service add up: 31 days in one row and 30 in another give 61. No rows
    // give 0, which writeEmployee() reports as a fault.
    int days = 0;
    for (servicePeriods.first(); !servicePeriods.eof(); servicePeriods.next())
        days += serviceDaysInPeriod(servicePeriods.field("Indiensdatum").asDate(),
                                    servicePeriods.field("Ontslagdatum").asDate(), first, last);
    return days;
}

// Looks at the end of the name and ignores case: "Loon_irp5feb" counts as a duplicate,
// "Loon_IRP5FEB2" does not.
bool isCertificateDuplicate(const QString &payroll)
{
    return payroll.endsWith(u"_IRP5AUG", Qt::CaseInsensitive) ||
           payroll.endsWith(u"_IRP5FEB", Qt::CaseInsensitive);
}

// The work of one pass over tables that the caller has already opened. It starts no transaction
// and closes no log; CertificateProcessing::pass() does both around it.
class Pass {
public:
    Pass(Session &session, DataModule &data, const QString &reconPeriod,
         const std::function<void()> &step, ErrorLog &log)
        : session_(session), data_(data), reconPeriod_(reconPeriod), step_(step), log_(log)
    {}

    // Raised by logFault() and not lowered again within the pass; the caller reads it after both
    // walks.
    bool fault = false;

    // Must run before writeLines(): with history_ and codes_ still empty there would be no history
    // to work from and no code could be matched.
    void prepare(QDate first, QDate last, double periodsPerYear)
    {
        first_ = first;
        last_ = last;
        periodsPerYear_ = periodsPerYear;
        const IniFile ini(processSettingsPath(session_.payrollFolder));
        // The fallbacks 3060 and 0 repeat the initial values of the two members below; change them
        // together.
        sibwmaks_ = ini.readInteger(CertificateSection, QStringLiteral("SIBWMAKS"), 3060);
        sibwmaks65_ = ini.readInteger(CertificateSection, QStringLiteral("SIBWMAKS65"), 0);
        history_ = summedHistory(session_, certificateTaxYear(first));
        codes_ = sourceCodes(session_);
    }

    void writeLines()
    {
        Table &paySheet = data_.paySheet;
        for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
            // One step per row in each of the two walks, and run() makes two passes: with 50
            // employees who all stay, 200 steps. Employees dropped by the first pass make the
            // second one shorter.
            step();
            writeEmployee(paySheet.field("Nommer").asInteger(), paySheet.field("Naam").asString());
        }
    }

    // Employees left without lines leave the pay sheet, unless codes
    // "Kodes" lacks left them so.
    void dropEmployeesWithoutLines()
    {
        Table &paySheet = data_.paySheet;
        paySheet.first();
        while (!paySheet.eof()) {
            step();
            // certificateLines is read as the lines of the current pay-sheet row. After
            // deleteRecord() the following row is current, so next() is called just when the row
            // stays; calling it after a deletion too would skip an employee.
            if (data_.certificateLines.isEmpty() &&
                !kept_.contains(paySheet.field("Nommer").asInteger()))
                paySheet.deleteRecord();
            else
                paySheet.next();
        }
        paySheet.first();
    }

private:
    void step()
    {
        // `step` may be left out when the processing is constructed, and calling an empty
        // std::function throws.
        if (step_)
            step_();
    }

    void writeEmployee(int number, const QString &name)
    {
        Table &lines = data_.certificateLines;
        // Old lines go first, otherwise the second pass would add its lines to those of the first.
        // first() is repeated because the deletion changes which row is current.
        while (!lines.isEmpty()) {
            lines.first();
            lines.deleteRecord();
        }
        Table &master = data_.employees;
        // The locate also decides whose service rows `dismissals` gives. When the number is not
        // found those rows are not this employee's, so his days count as 0 instead of being read.
        const bool found = master.locate({QStringLiteral("Nommer")}, {number});
        const int days = found ? daysEmployed(data_.dismissals, first_, last_) : 0;
        // Both end days count: 1 March 2023 to 29 February 2024 is 365 days apart and gives 366.
        const int periodDays = int(first_.daysTo(last_)) + 1;
        double periodsWorked = 0;
        // The test on periodDays also keeps the division below from dividing by zero. An employee
        // caught here is logged with 0 periods worked, but his amounts and lines are still made.
        if (periodDays <= 0 || days <= 0) {
            logFault(QStringLiteral("Indiens- en ontslagdatums buite finansiele jaar  /") + name +
                     QStringLiteral(" / ") + QString::number(number));
        } else {
            // 183 days served of 366, at 12 periods a year, give 183 / 366 * 12 = 6 periods.
            periodsWorked = double(days) / periodDays * periodsPerYear_;
        }
        const EmployeeHistory &history = historyOf(history_, number);
        // These codes go to the prompt and not to the log, so they do not raise `fault`; the
        // out-of-range codes below do.
        for (const QString &code : history.invalidCodes)
            session_.prompt.warn(invalidCodeWarning(code, session_.english));
        for (const auto &[period, code] : history.outOfRange)
            logFault(QStringLiteral("Kode buite 1 tot 9999 / %1 / %2 / %3")
                         .arg(number)
                         .arg(period)
                         .arg(code));
        CertificateFigures figures;
        figures.taxYear = certificateTaxYear(first_);
        figures.reconPeriod = reconPeriod_;
        figures.periodsWorked = periodsWorked;
        figures.periodsPerYear = periodsPerYear_;
        // Without a master record the cursor is not on this employee, so the age is given as 0
        // rather than read from another row.
        figures.age = found ? master.field("Ouderdom1").asFloat() : 0;
        figures.sibwmaks = sibwmaks_;
        figures.sibwmaks65 = sibwmaks65_;
        const CertificateAmounts amounts = certificateAmounts(history.amounts, figures);
        if (amounts.creditWithoutContributions != Money())
            logFault(creditWithoutContributionsLine(
                name, number, amounts.creditWithoutContributions, session_.english));
        // Editing without a match would write this employee's figures into whichever record is
        // current. The lines are appended either way.
        if (found)
            updateMaster(master, periodsWorked, amounts);
        appendLines(number, amounts);
    }

    void updateMaster(Table &master, double periodsWorked, const CertificateAmounts &amounts)
    {
        master.edit();
        master.field("Betaalpergewerk").setFloat(periodsWorked);
        // Worked out before either field is overwritten, because the present reason code and
        // certificate are part of the input. The second pass therefore starts from what the first
        // one stored here.
        const CertificateType type =
            certificateType(amounts.employeesTax, {master.field("RedeKode").asString(),
                                                   master.field("Certificate").asString()});
        master.field("RedeKode").setString(type.reasonCode);
        master.field("Certificate").setString(type.certificate);
        master.field("ETI").setString(amounts.eti ? QStringLiteral("Y") : QStringLiteral("N"));
        master.post();
    }

    // The code's row of "Kodes"; a foreign-service code takes its domestic
    // code's group and description.
    std::optional<SourceCode> sourceCode(int code) const
    {
        // A row of its own wins, so a foreign-service code that "Kodes" does list keeps its own
        // description without the suffix.
        if (const auto known = codes_.find(code); known != codes_.end())
            return known->second;
        // A code with no domestic counterpart ends as end() too, so both kinds of failure leave
        // through the one test below.
        const std::optional<int> domestic = domesticCode(code);
        const auto known = domestic ? codes_.find(*domestic) : codes_.end();
        if (known == codes_.end())
            return std::nullopt;
        return SourceCode{known->second.group,
                          known->second.description + QStringLiteral(" (foreign service)")};
    }

    void appendLines(int number, const CertificateAmounts &amounts)
    {
        Table &lines = data_.certificateLines;
        bool missing = false;
        for (const auto &[code, amount] : amounts.lines) {
            const std::optional<SourceCode> known = sourceCode(code);
            if (!known) {
                // An unknown code with a zero amount is passed over silently, as nothing is lost.
                // With an amount of 120.00 it is logged and the employee is marked, though no line
                // is written for it. A known code gets its line even when the amount is zero.
                if (amount != Money()) {
                    missing = true;
                    logFault(QStringLiteral("Kode nie in Kodes nie / %1 / %2 / %3")
                                 .arg(number)
                                 .arg(code)
                                 .arg(amount.toString(2)));
                }
                continue;
            }
            lines.append();
            lines.field("Kode").setString(QString::number(code));
            lines.field("Beskrywing").setString(known->description);
            lines.field("Grp").setInteger(known->group);
            lines.field("Bedrag").setMoney(amount);
            lines.field("IndKlaring").setString(QString());
            lines.post();
        }
        // Without this mark an employee whose amounts all fell on unknown codes would have no
        // lines, and dropEmployeesWithoutLines() would take him off the pay sheet.
        if (missing)
            kept_.insert(number);
    }

    void logFault(const QString &line)
    {
        // Logging and raising the flag stay together, so that a run that ends with the fault
        // message has lines to show for it. Call this before the caller closes the log.
        log_.append(line);
        fault = true;
    }

    Session &session_;
    DataModule &data_;
    // References, not copies: the period text, the step function and the log must outlive the
    // pass, so do not construct it with temporaries.
    const QString &reconPeriod_;
    const std::function<void()> &step_;
    ErrorLog &log_;
    QDate first_;
    QDate last_;
    double periodsPerYear_ = 0;
    int sibwmaks_ = 3060;
    int sibwmaks65_ = 0;
    std::map<int, EmployeeHistory> history_;
    std::map<int, SourceCode> codes_;
    std::set<int> kept_;
};

} // namespace

bool confirmOnDuplicatePayroll(Session &session)
{
    // A duplicate payroll goes on without a question; elsewhere anything but an explicit Yes stops
    // the caller.
    if (isCertificateDuplicate(session.payrollName))
        return true;
    return askDefaultNo(
               session.prompt,
               pick(session.english,
                    QStringLiteral("Hierdie betaalstaat is nie 'n IRP5-duplikaat nie: om die "
                                   "sertifikate hier te verwerk skrap betaalstate en die bedrae "
                                   "wat vir die huidige periode ingelees is. Gaan voort?"),
                    QStringLiteral("This payroll is not an IRP5 duplicate: processing the "
                                   "certificates here deletes pay sheets and the amounts "
                                   "captured for the current period. Go on?")),
               QuestionKind::Warning) == Answer::Yes;
}

CertificateProcessing::CertificateProcessing(Session &session, DataModule &data,
                                             ReturnState &returnState, std::function<void()> step)
    : session_(session), data_(data), returnState_(returnState), step_(std::move(step))
{}

RunOutcome CertificateProcessing::run(const QString &reconPeriod)
{
    if (reconPeriod.isEmpty()) {
        session_.prompt.warn(QStringLiteral(
            "No reconciliation period has been selected - see combobox on Tax Period Tab"));
        return RunOutcome::Stopped;
    }
    // The service records come first, so the question about deleting pay sheets is not put when a
    // fault there already stops the run.
    if (!checkServiceRecords() || !confirmOnDuplicatePayroll(session_))
        return RunOutcome::Stopped;
    {
        // This block closes its openings before the passes begin, since pass() opens the same two
        // tables for itself.
        const ScopedOpen companyOpen(data_.company);
        const ScopedOpen creatorOpen(data_.payrollCreator);
        // Must come before the dates are read below: for an August return this adjusts the last
        // day, and the check has to judge the adjusted period.
        if (isAugustReturn(reconPeriod))
            moveLastDayToAugust(data_.payrollCreator,
                                data_.company.field("Belastingjaar").asString(), returnState_);
        data_.payrollCreator.first();
        if (!certificatesMayBeMade(session_, data_.payrollCreator.field("FindatumEerste").asDate(),
                                   data_.payrollCreator.field("FindatumLaaste").asDate(),
                                   QStringLiteral("No certificates were made.")))
            return RunOutcome::Stopped;
    }
    PassResult last;
    // The second pass works on the pay sheet and master fields the first one left. `last` is
    // overwritten, so the second result decides the ending, while a wrong tax period ends the run
    // at once.
    for (int time = 0; time < 2; ++time) {
        last = pass(reconPeriod);
        if (last.outcome == PassOutcome::TaxPeriodWrong)
            return RunOutcome::Stopped;
    }
    if (last.fault) {
        session_.prompt.warn(QStringLiteral("Sien die foute bladsy en korrigeer eers / See fault "
                                            "page and make corrections before continue."));
        return RunOutcome::Faulted;
    }
    session_.prompt.inform(QStringLiteral("Done"));
    return RunOutcome::Done;
}

bool CertificateProcessing::checkServiceRecords()
{
    const ScopedOpen paySheetOpen(data_.paySheet);
    const ScopedOpen masterOpen(data_.employees);
    const ScopedOpen servicePeriodsOpen(data_.dismissals);
    // The walk below moves the employee cursor; this number is used to find the record again
    // afterwards.
    const int current = data_.employees.field("Nommer").asInteger();
    // The check reads numbers and service rows, none of the figures.
    PaySheetFiguresPaused paySheetFigures(data_);
    CalculationPaused employeeFigures(data_.employees);
    // One read of the payroll for the whole check, not a lock for every row.
    Transaction reading(session_.databases);
    QString fault;
    for (data_.paySheet.first(); !data_.paySheet.eof() && fault.isEmpty(); data_.paySheet.next()) {
        const int number = data_.paySheet.field("Nommer").asInteger();
        // A pay-sheet number without a master record is passed over, not reported. The loop
        // condition ends the walk once a fault text is set.
        if (data_.employees.locate({QStringLiteral("Nommer")}, {number}))
            fault = firstServiceRecordFault(data_.dismissals, number, DiscardedPeriods::Report);
    }
    // The cursors are put back while the figures are still paused, so moving them sets off no
    // calculation. The figures resume after that.
    data_.paySheet.first();
    data_.employees.locate({QStringLiteral("Nommer")}, {current});
    paySheetFigures.resume();
    employeeFigures.resume();
    reading.commit();
    if (fault.isEmpty())
        return true;
    // Shown after the commit, so the transaction is not held open while the message waits for the
    // user.
    session_.prompt.error(fault);
    return false;
}

PassResult CertificateProcessing::pass(const QString &reconPeriod)
{
    ErrorLog log(session_.payrollFolder);
    PassResult result;
    // Asked on every pass, so twice in a run. Any other answer returns the default result,
    // Declined, before a table is opened.
    if (askDefaultNo(session_.prompt,
                     pick(session_.english, QStringLiteral("Genereer SARS verslae? Is u seker ?"),
                          QStringLiteral("Generate SARS reports? Are you sure?")),
                     QuestionKind::Confirmation) != Answer::Yes) {
        log.close();
        return result;
    }
    const ScopedOpen companyOpen(data_.company);
    const ScopedOpen creatorOpen(data_.payrollCreator);
    data_.payrollCreator.first();
    const QDate first = data_.payrollCreator.field("FindatumEerste").asDate();
    const QDate last = data_.payrollCreator.field("FindatumLaaste").asDate();
    // Written as "not later than" so that an empty date fails as well, since an invalid QDate does
    // not compare as later. 1 January 2000 itself is refused, 2 January 2000 is accepted.
    if (!(first > TaxPeriodBound) || !(last > TaxPeriodBound)) {
        session_.prompt.inform(financialYearWrong(session_.english));
        log.close();
        result.outcome = PassOutcome::TaxPeriodWrong;
        return result;
    }
    const QString frequency = data_.company.field("BetaalPeriode").asString();
    const std::optional<double> periodsPerYear =
        certificatePeriodsPerYear(frequency, isAugustReturn(reconPeriod));
    // Thrown before the transaction starts, so an unknown frequency leaves the lines, master
    // records and pay sheet as they were.
    if (!periodsPerYear)
        throw Error(QStringLiteral("Unknown pay frequency \"%1\"").arg(frequency));

    const ScopedOpen paySheetOpen(data_.paySheet);
    const ScopedOpen linesOpen(data_.certificateLines);
    const ScopedOpen masterOpen(data_.employees);
    const ScopedOpen servicePeriodsOpen(data_.dismissals);
    Pass pass(session_, data_, reconPeriod, step_, log);
    pass.prepare(first, last, *periodsPerYear);
    // The pass reads the pay sheet's numbers and names, none of its figures.
    PaySheetFiguresPaused paySheetFigures(data_);
    // Covers both walks: an exception in either one skips the commit, so new lines are not
    // committed without the matching clean-up of the pay sheet.
    Transaction transaction(session_.databases);
    pass.writeLines();
    pass.dropEmployeesWithoutLines();
    log.close();
    transaction.commit();
    // Resumed after the commit, so the figures stay paused for the whole transaction.
    paySheetFigures.resume();
    // Done means the pass ran to its end; it can still carry faults, which run() looks at
    // separately.
    result.outcome = PassOutcome::Done;
    result.fault = pass.fault;
    return result;
}

} // namespace velder
