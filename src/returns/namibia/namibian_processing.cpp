// The Namibian certificate run.
#include "returns/namibia/namibian_processing.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "data/paysheet/pay_sheet_rules.h"
#include "platform/db/transactions/transaction.h"
#include "platform/prompt/prompt.h"
#include "returns/certificates/history_by_code.h"
#include "returns/namibia/namibian_amounts.h"

#include <functional>
#include <set>

namespace velder {

namespace {

// Fills the Namibian code rows and the certificate fields of the employee master for everyone on
// the pay sheet. After the question and the check of the financial year, a Run object loads the
// summed history and the listed codes once. The pay sheet is then walked twice: first to show
// warnings, then to write inside one transaction. Both walks move the shared tables' current
// records, and the writing methods depend on the employee having been located first.
const QDate YearBound(2000, 1, 1);

// The amount fields of "NamKodes", each written from its code's total.
constexpr int CertificateCodes[] = {3601,          3606, 3805, 3602, 3603, 3604,
                                    3605,          3816, 3701, 3713, 3607, 3810,
                                    NamibianGross, 4472, 4473, 4475, 4474, NamibianDeductions,
                                    NamibianPaye,  4005};

// The two totals are tested first, because 3699 is also below 4000 and would otherwise become
// C3699. The results are T3699, T4497, C3810 for 3810 and D4101 for 4101.
QString fieldOf(int code)
{
    const QChar prefix = code == NamibianGross || code == NamibianDeductions ? u'T'
                         : code < 4000                                       ? u'C'
                                                                             : u'D';
    return prefix + QString::number(code);
}

// The program folder's "Kodes", as written.
std::set<QString> listedCodes(Session &session)
{
    const std::unique_ptr<Table> codes =
        openTableIn(session.databases, session.programFolder, QStringLiteral("Kodes"));
    std::set<QString> listed;
    // Trimming matters because the codes are compared as text with a plain number: "3601 " matches
    // 3601, but "03601" would not.
    for (codes->first(); !codes->eof(); codes->next())
        listed.insert(codes->field("Kode").asString().trimmed());
    return listed;
}

bool hasListedCode(const std::map<int, Money> &totals, const std::set<QString> &listed)
{
    // The totals here are already rounded, so 0.40 under an income code has become zero and does
    // not count. The computed 3699 and 4497 are in the map as well and count if listed.
    for (const auto &[code, total] : totals)
        if (total != Money() && listed.contains(QString::number(code)))
            return true;
    return false;
}

class Run {
public:
    // The history and the code list are read here, before the transaction begins, and are not read
    // again for each employee.
    Run(Session &session, DataModule &data, QDate first, QDate last)
        : session_(session), data_(data), first_(first), last_(last),
          history_(summedHistory(session, certificateTaxYear(first))), listed_(listedCodes(session))
    {}

    // The codes left out of the employee's totals, named.
    void warnOfCodes(int number)
    {
        const EmployeeHistory &history = historyOf(history_, number);
        // Codes that are not valid numbers and codes out of range get the same warning, so they
        // are gathered into one list.
        QStringList codes = history.invalidCodes;
        for (const auto &[period, code] : history.outOfRange)
            codes << code;
        for (const QString &code : codes)
            session_.prompt.warn(invalidCodeWarning(code, session_.english));
    }

    void writeEmployee(int number)
    {
        const std::map<int, Money> totals = namibianTotals(historyOf(history_, number).amounts);
        const auto paye = totals.find(NamibianPaye);
        // This moves the shared master to the employee, which writeKind and certificatePeriod rely
        // on. An employee missing from the master gets no kind but may still get his code row.
        if (data_.employees.locate({QStringLiteral("Nommer")}, {number}))
            writeKind(paye == totals.end() ? Money() : paye->second);
        if (hasListedCode(totals, listed_))
            writeCodes(number, totals);
    }

private:
    // The last service period, clamped to the year; without one, the
    // master's own dates.
    ServicePeriod certificatePeriod()
    {
        Table &service = data_.dismissals;
        // The loop has no employee filter of its own, so it counts on data_.dismissals showing the
        // located employee's periods. Each row replaces the one before, so the last in table order
        // wins.
        ServicePeriod period{data_.employees.field("Datum indiens").asDate(),
                             data_.employees.field("Datum ontslag").asDate()};
        for (service.first(); !service.eof(); service.next())
            period = {service.field("Indiensdatum").asDate(),
                      service.field("Ontslagdatum").asDate()};
        return periodInYear(period, first_, last_);
    }

    void writeKind(Money paye)
    {
        Table &master = data_.employees;
        const std::optional<NamibianKind> kind =
            namibianKind(paye, master.field("RedeKode").asString());
        // Leaving before edit keeps the record untouched for an employee with neither PAYE nor a
        // reason starting "00".
        if (!kind)
            return;
        // Worked out before the setDate calls below, which overwrite the master dates it may fall
        // back on.
        const ServicePeriod period = certificatePeriod();
        master.edit();
        master.field("RedeKode").setString(kind->reasonCode);
        master.field("Certificate").setString(kind->certificate);
        master.field("Datum indiens").setDate(period.start);
        master.field("Datum ontslag").setDate(period.end);
        master.post();
    }

    void writeCodes(int number, const std::map<int, Money> &totals)
    {
        Table &codes = data_.namibianCodes;
        // An existing row is edited, not replaced, so the typed fund names and numbers survive a
        // repeated run.
        if (codes.locate({QStringLiteral("Empl")}, {number})) {
            codes.edit();
        } else {
            codes.append();
            codes.field("Empl").setInteger(number);
        }
        // A code without a total is written as zero, which clears an amount left from an earlier
        // run. Income codes outside this list still count in the gross but have no field of their
        // own.
        for (int code : CertificateCodes) {
            const auto total = totals.find(code);
            codes.field(fieldOf(code)).setMoney(total == totals.end() ? Money() : total->second);
        }
        codes.post();
    }

    Session &session_;
    DataModule &data_;
    QDate first_;
    QDate last_;
    std::map<int, EmployeeHistory> history_;
    std::set<QString> listed_;
};

} // namespace

NamibianRunOutcome processNamibianCertificates(Session &session, DataModule &data)
{
    if (session.prompt.ask(QStringLiteral("Generate Namibia IRP5s ?"), QuestionKind::Confirmation,
                           Buttons::YesNo) == Answer::No)
        return NamibianRunOutcome::Declined;
    const ScopedOpen paySheetOpen(data.paySheet);
    const ScopedOpen creatorOpen(data.payrollCreator);
    // An empty pay sheet counts as done, and the year is then not checked.
    if (data.paySheet.isEmpty())
        return NamibianRunOutcome::Done;
    data.payrollCreator.first();
    const QDate first = data.payrollCreator.field("FindatumEerste").asDate();
    const QDate last = data.payrollCreator.field("FindatumLaaste").asDate();
    // Both dates must be later than 1 January 2000; that day itself is refused. Nothing has been
    // written at this point.
    if (!(first > YearBound) || !(last > YearBound)) {
        session.prompt.inform(financialYearWrong(session.english));
        return NamibianRunOutcome::YearWrong;
    }
    const ScopedOpen masterOpen(data.employees);
    const ScopedOpen servicePeriodsOpen(data.dismissals);
    const ScopedOpen codesOpen(data.namibianCodes);
    Run run(session, data, first, last);
    // The run reads the pay sheet's numbers, none of its figures.
    PaySheetFiguresPaused paySheetFigures(data);
    // Both passes use this walk and so meet the same employees in the same order. A step must not
    // move data.paySheet, or the loop would lose its place.
    const auto employees = [&data](const std::function<void(int)> &step) {
        for (data.paySheet.first(); !data.paySheet.eof(); data.paySheet.next())
            step(int(data.paySheet.field("Nommer").asInteger()));
    };
    // Warned before the writing starts, so that no message waits on an open transaction.
    employees([&run](int number) { run.warnOfCodes(number); });
    Transaction transaction(session.databases);
    employees([&run](int number) { run.writeEmployee(number); });
    // Reached only after every employee has been written, so an exception part of the way through
    // never gets to the commit.
    transaction.commit();
    // The figures are resumed before the move to the first row, so that row is reached with them
    // active again.
    paySheetFigures.resume();
    data.paySheet.first();
    return NamibianRunOutcome::Done;
}

} // namespace velder
