// One employee's certificate record, field group by field group.
#include "returns/sars/certificate_record.h"

#include "core/reference_checks.h"
#include "platform/db/table/fields_by_name.h"
#include "platform/i18n/texts.h"
#include "returns/certificates/certificate_amounts.h"
#include "returns/sars/certificate_amount_lines.h"
#include "returns/sars/certificate_periods.h"
#include "returns/sars/certificate_rows.h"
#include "returns/sars/fields/code_value_writers.h"
#include "returns/sars/fields/error_log.h"
#include "returns/sars/reason_codes.h"
#include "returns/sars/sars_record.h"

#include <cmath>

namespace velder {

namespace {

QString dateText(QDate date)
{
    if (!date.isValid())
        return QString();
    // A year of four digits needs no format parsed, as most do (four a record).
    if (date.year() >= 1000 && date.year() <= 9999)
        return QString::number(date.year() * 10000 + date.month() * 100 + date.day());
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString fourDecimals(double value)
{
    return QString::number(value, 'f', 4);
}

QString accountType(const Field &field)
{
    return field.isNull() ? QStringLiteral("0") : QString::number(field.asInteger()).left(1);
}

// The stored relation when it is one the employee file offers; anything
// else stays empty, so that its writer logs it.
QString holderRelation(const Field &field)
{
    const qint64 relation = field.isNull() ? 0 : field.asInteger();
    return relation >= 1 && relation <= 3 ? QString::number(relation) : QString();
}

QDate employedTo(const std::vector<ServicePeriod> &service, QDate last)
{
    if (!service.empty() && service.back().end.isValid())
        return std::min(service.back().end, last);
    return last;
}

class RecordWriter {
public:
    RecordWriter(const CertificateRun &run, const EmployeeCertificate &employee, ErrorLog &log)
        : run_(run), employee_(employee), log_(log)
    {
        FieldsByName &master = *employee.master;
        who_.paySheetName = employee.paySheetName;
        who_.paySheetNumber = employee.paySheetNumber;
        who_.masterName = master["Van & voorletters"].asString();
        who_.masterNumber = int(master["Nommer"].asInteger());
        who_.eng = run.eng;
        const QDate birth = master["Geboortedatum"].asDate();
        source_.master = &master;
        const QString nature = master["AardPersoon"].asString();
        source_.nature = nature.isEmpty() ? QChar() : nature.at(0);
        const QString postal = master["Postal3218"].asString();
        source_.postalStructure = postal.size() == 1 ? postal.front() : QChar();
        source_.eti = master["ETI"].asString();
        source_.certificate = master["Certificate"].asString();
        source_.taxYear = run.taxYear;
        source_.birthDate = dateText(birth);
        source_.employeeNumber = QString::number(master["Nommer"].asInteger());
        source_.employedFrom =
            dateText(employedFrom(employee.service, run.taxPeriodFirst, run.taxPeriodLast));
        source_.employedTo = dateText(employedTo(employee.service, run.taxPeriodLast));
        source_.firstService =
            employee.service.empty() ? QString() : dateText(employee.service.front().start);
        source_.accountType = accountType(master["AccountType"]);
        source_.holderRelation = holderRelation(master["HolderRelation"]);
    }

    CertificateRecord write()
    {
        const bool certificate = run_.kind == SarsFileKind::Certificate;
        if (certificate)
            writeCertificateNumber();
        writeGroup(CertificateRowGroup::Identity);
        checkIdentity();
        writeGroup(CertificateRowGroup::Personal);
        writeIncomeTaxNumber();
        writeGroup(CertificateRowGroup::Employment);
        // The older registration file has no periods at all.
        const double periodsPerYear =
            run_.kind == SarsFileKind::OldRegistration
                ? 0
                : writePeriods(certificate || run_.kind == SarsFileKind::CertificateLayout);
        writeGroup(CertificateRowGroup::AddressAndBank);
        if (certificate) {
            const AmountLineRules rules{run_.sdlReference, run_.uifReference,
                                        run_.taxYear.toInt() >=
                                            FirstTaxYearWithCreditBesideContributions};
            const Money creditLeftOff = writeAmountLines(employee_.lines, rules, record_);
            if (creditLeftOff > Money())
                log_.append(creditWithoutContributionsLine(
                    employee_.paySheetName, employee_.paySheetNumber, creditLeftOff, run_.eng));
            writeReasonCode();
            if (source_.eti == u"Y")
                writeEtiLines(employee_.eti, EtiRules{run_.augustReturn, run_.minimumWage},
                              (*employee_.master)["Geboortedatum"].asDate(), log_, who_, record_);
        }
        CertificateRecord written;
        written.line = record_.finish();
        written.codeSum = record_.codeSum();
        written.amountTotal = record_.amountTotal();
        written.periodsPerYear = periodsPerYear;
        return written;
    }

private:
    void writeGroup(CertificateRowGroup group)
    {
        writeFields(certificateRows(group, run_.kind), source_, log_, who_, record_);
    }

    QString nameAndNumber(const char *separator) const
    {
        const QString between = QString::fromLatin1(separator);
        return employee_.paySheetName + between + QString::number(employee_.paySheetNumber);
    }

    // 3010: the number alone is checked as a required text of eight.
    void writeCertificateNumber()
    {
        codeAndText(log_, who_, 8, QStringLiteral("3010"), employee_.number, true);
        record_.addField(QStringLiteral("3010,\"") + run_.certificateBase + employee_.number +
                         QLatin1Char('"'));
    }

    void checkIdentity()
    {
        const QString id = source_.text("ID nommer");
        if (!validIdNumber(id))
            log_.append(QStringLiteral("3060 - IDNo of employee is invalid/") + nameAndNumber("/"));
        const QString birth = source_.birthDate.mid(2);
        if (birth.isEmpty() || id.left(6) != birth)
            log_.append(QStringLiteral("IDnommer korrespondeer nie met die geboortedatum nie /") +
                        nameAndNumber(" / "));
    }

    void writeIncomeTaxNumber()
    {
        // Text as typed or imported: a leading 0 is the number's own.
        const QString number = (*employee_.master)["Belasting nr"].asString().trimmed();
        if (number.isEmpty() || number.count(u'0') == number.size()) {
            log_.append(QStringLiteral("3100 - LBSVERWYSINGSNOMMER IS NIE INGEVUL NIE/") +
                        nameAndNumber("/"));
            return;
        }
        record_.addField(QStringLiteral("3100,") + number.rightJustified(10, QLatin1Char('0')));
    }

    // 3200 and 3210 (checked also when not written); gives the periods per
    // year.
    double writePeriods(bool written)
    {
        const double perYear =
            certificatePeriodsPerYear(run_.payFrequency, run_.augustReturn).value_or(0);
        if (perYear == 0)
            log_.append(QStringLiteral("3200 - Betaal periodes is nie opgestel nie"));
        if (written)
            record_.addField(QStringLiteral("3200,") + fourDecimals(perYear));
        const double worked = (*employee_.master)["Betaalpergewerk"].asFloat();
        if (worked <= 0 || run_.taxPeriodFirst == run_.taxPeriodLast)
            log_.append(QStringLiteral("3210 - Betaalperiodes gewerk is nul of kleiner/") +
                        employee_.paySheetName);
        if (written)
            record_.addField(QStringLiteral("3210,") + fourDecimals(worked));
        return perYear;
    }

    // 4150, only when no tax was deducted (no 4101 or 4102 line).  SARS
    // refuses the file for a reason code it does not accept.
    void writeReasonCode()
    {
        for (const CertificateLine &line : employee_.lines)
            if (line.code == u"4101" || line.code == u"4102")
                return;
        const QString reason = (*employee_.master)["RedeKode"].asString().left(2).trimmed();
        record_.addField(codeAndNumber(log_, who_, 2, QStringLiteral("4150"), reason, false));
        switch (judgeReasonCode(reason, run_.taxYear.toInt(), employee_.lines)) {
        case ReasonVerdict::Accepted:
            return;
        case ReasonVerdict::Missing:
            log_.append(QStringLiteral("4150 - Verpligte veld want belasting afgetrek is nul/") +
                        employee_.paySheetName);
            break;
        case ReasonVerdict::NotAccepted:
            log_.append(QStringLiteral("4150 - ") +
                        pick(who_.eng,
                             QStringLiteral("Rede kode %1 word nie vir hierdie sertifikaat "
                                            "aanvaar nie"),
                             QStringLiteral("Reason code %1 is not accepted for this "
                                            "certificate"))
                            .arg(reason) +
                        QLatin1Char('/') + employee_.paySheetName);
            break;
        }
        log_.rejectDeclaration();
    }

    const CertificateRun &run_;
    const EmployeeCertificate &employee_;
    ErrorLog &log_;
    FieldContext who_;
    CertificateSource source_;
    SarsRecord record_;
};

} // namespace

QDate employedFrom(const std::vector<ServicePeriod> &service, QDate first, QDate last)
{
    QDate earliest;
    for (const ServicePeriod &period : service) {
        const QDate start = period.start.isValid() ? period.start : first;
        const bool overlaps = start <= last && (!period.end.isValid() || period.end >= first);
        if (overlaps && (!earliest.isValid() || start < earliest))
            earliest = start;
    }
    if (!earliest.isValid()) {
        // No service in the tax period: the first period's start, unless one
        // began by the tax period's first day.
        for (const ServicePeriod &period : service)
            if (!period.start.isValid() || period.start <= first)
                return first;
        return service.empty() ? first : service.front().start;
    }
    return std::max(earliest, first);
}

CertificateRecord writeCertificateRecord(const CertificateRun &run,
                                         const EmployeeCertificate &employee, ErrorLog &log)
{
    return RecordWriter(run, employee, log).write();
}

} // namespace velder
