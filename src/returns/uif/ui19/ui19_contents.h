// What a monthly UI-19 prints, read apart from its drawing: the heading, the
// employer's details from the company and creator records, one line per
// employee of the range who contributed in the month (from the schedule of
// the last run), and the declaration with its signature.
#pragma once

#include "platform/money/money.h"
#include "returns/uif/ui19/employer_id_file.h"
#include "returns/uif/ui19/employer_signature.h"
#include "returns/uif/ui19/ui19_months.h"
#include "returns/uif/ui19/ui19_run.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <memory>

namespace velder {

class Table;
class DataModule;
struct Session;

// "1. EMPLOYER DETAILS"
struct Ui19Employer {
    QString uifReference;        // 1.1, the company's WVFNommer
    QString payeReference;       // 1.2, LBSnommer
    QString tradingName;         // 1.3, FirmaNaam
    QStringList physicalAddress; // 1.4, Adreslyn1 to Adreslyn4 and Poskode
    QStringList postalAddress;   // 1.6, the creator's Adreslyn1, Adreslyn2 and Poskode
    QString registration;        // 1.7, MaatskappyNo
    QString email;               // 1.8, Epos
    QString phone;               // 1.10, the creator's Telefoon
    QString authorisedPerson;    // 1.11, the creator's Kontakpersoon
};

// "2. EMPLOYEE DETAILS", columns A to I; J is left to be filled in by hand.
// The annual form prints the schedule line's year and month instead of A and B.
struct Ui19Line {
    QString surname;  // A
    QString initials; // B
    QString identity; // C: the ID number, else the passport number
    Money remuneration;
    double hours = 0;
    QDate engaged;
    QDate dismissed;         // none while employed
    QString terminationCode; // H
    QString contributor;     // I
    int year = 0;            // annual
    QString month;           // annual
};

struct Ui19Form {
    Ui19Heading heading;
    QString employee; // annual: the employee declared, surname and initials
    Ui19Employer employer;
    QList<Ui19Line> lines;
    EmployerIdentity declarant; // the options' employer name and ID number
    EmployerSignature signature;
    QDateTime printed;
};

// Column H: the characters before the first "#" of the line's ReasonCode, at
// most two; nothing when it holds no "#".
QString terminationCode(const QString &reasonCode);

// The company record (company) and the creator (payrollCreator), open.
Ui19Employer readUi19Employer(Table &company, Table &creator);

// The employee master's rows of the options' range, in number order.
std::unique_ptr<Table> employeesOfRange(Session &session, const Ui19Options &options);

// Column C: the ID number, else the passport number.
QString ui19Identity(Table &employee);

// The company record (company), the creator (payrollCreator), the employees of
// the options' range in number order and their schedule lines of the month.
Ui19Form readUi19Form(Session &session, DataModule &data, const Ui19Options &options,
                      const Ui19Heading &heading);

} // namespace velder
