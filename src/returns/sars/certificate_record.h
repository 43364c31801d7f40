// The certificate record of one employee in the SARS e-filing certificate
// file: identity, contact, address, employment and bank fields (the rows of
// certificate_rows.h), the fields the record builds itself, the amount lines
// of his certificate lines, the reason code when no tax was deducted and his
// ETI months.  Every doubtful field is logged to the error log.
#pragma once

#include "platform/money/money.h"
#include "returns/sars/sars_record.h"

#include <QDate>
#include <QString>
#include <vector>

namespace velder {

class ErrorLog;
class FieldsByName;

// What is the same for every record of a run.
struct CertificateRun {
    QString certificateBase; // 22 characters: PAYE reference, tax year, month, "000000"
    bool augustReturn = false;
    bool sdlReference = false;
    bool uifReference = false;
    QString taxYear;      // the company's `Belastingjaar` as a whole number
    QString payFrequency; // the company's `BetaalPeriode`
    QDate taxPeriodFirst; // "Skepper" `FindatumEerste`
    QDate taxPeriodLast;  // "Skepper" `FindatumLaaste`
    QString minimumWage;  // the ETI page's "Minimum Wage pm" (7003)
    bool eng = false;
    // A registration record has no certificate number, periods, amounts,
    // reason code nor ETI lines; its periods per year are still worked out
    // and checked.  A certificate-layout record writes its periods but no
    // number nor amounts; an older registration record has no periods.
    SarsFileKind kind = SarsFileKind::Certificate;
};

struct ServicePeriod {
    QDate start; // `Indiensdatum`
    QDate end;   // `Ontslagdatum`, invalid while employed
};

struct CertificateLine {
    QString code; // "Tax" `Kode`
    Money amount; // `Bedrag`
    // What only the group copies "Tax1" to "Tax4" take.
    int group = 0;         // `Grp`
    QString description{}; // `Beskrywing`
    QString clearing{};    // `IndKlaring`
};

// One row of "ETIReport".
struct EtiMonth {
    int month = 0; // calendar month
    QDate periodEnd;
    QDate startDate;
    bool disqualified = false;
    Money eti;
    double monthNumber = 0; // `MNo`: the month of employment
    double hours = 0;
    Money gross;
    Money minimum;
};

// One employee: the master AANSTEL on him (its fields found once for the
// run) and his rows in table order.
struct EmployeeCertificate {
    FieldsByName *master = nullptr;
    QString paySheetName; // pay sheet `Naam`, for the log
    int paySheetNumber = 0;
    QString number; // the certificate number: prefix and six-digit counter
    std::vector<ServicePeriod> service;
    std::vector<CertificateLine> lines;
    std::vector<EtiMonth> eti;
};

struct CertificateRecord {
    QString line;
    qint64 codeSum = 0;
    Money amountTotal;
    double periodsPerYear = 0; // for the master's `Betaalper`
};

// Raises Error when an ETI month needs the minimum wage and it is no amount.
CertificateRecord writeCertificateRecord(const CertificateRun &run,
                                         const EmployeeCertificate &employee, ErrorLog &log);

// 3170: the later of the tax period's first day and the start of the
// earliest service period that overlaps the tax period.
QDate employedFrom(const std::vector<ServicePeriod> &service, QDate first, QDate last);

} // namespace velder
