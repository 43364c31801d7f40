// Creating a payroll from the answers of the new-payroll wizard.
//
// The wizard edits the program folder's company record ("Firma"), the record
// every new payroll starts from.  A payroll is built in a hidden folder of the
// data root (its name begins with ".", so no list shows it): every payroll
// table, the rows of the data root's template tables, the company record (to
// the cent when the template chose no rounding of net pay), the first user
// and the first period.  Only when all of it stands is the folder
// renamed to the payroll's name; a failure removes it, so nothing half-made is
// ever listed.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace velder {

class Table;
struct Session;

inline constexpr int PayrollNameLength = 8;
inline constexpr int NewPasswordLength = 10;
inline const QString TemplateCompanyTable = QStringLiteral("Firma");

struct NewPayroll {
    QString name;
    QString password;
    QString repeatedPassword;
    QString userName; // the person who does the payroll: the first user
    QDate firstDay;   // of the first pay period
    QDate lastDay;
    // "TimeWork (Account 1) is paid per" as its place in timeWorkBases(); -1
    // while the clerk has not chosen, which no payroll is made with.
    int lineOneBasis = -1;
};

// The wizard's page values of the company record: field name and text as typed.
using CompanyValues = QList<std::pair<QString, QString>>;
// Hears what is being filled ("Kopieër ... REKENING").
using StatusLine = std::function<void(const QString &)>;

// Whether a character may stand in a payroll name: A-Z, a-z and 0-9 only, so
// that a name never becomes another path.
bool isPayrollNameCharacter(QChar c);
// The warning for a name with any other character: "Gebruik slegs A-Z en 0-9".
QString payrollNameRule(bool eng);

// Whether the wizard shows the template record's value of `field`: only the
// settings a clerk keeps from payroll to payroll (the tax tables, the
// diplomatic indemnity, the pay frequency) carry over.  The company's
// particulars (names, numbers, address, bank) start empty, so that a new
// payroll never keeps the last one's in a field nobody retyped.
bool carriesIntoNewPayroll(const QString &field);

// Points `company` ("Firma" of the program folder) at its folder and opens it
// on its first row.
void openTemplateCompany(Session &session, Table &company);
// Writes the page values and the first period's dates into the template
// record, starting the record when the table has none.
void saveTemplateCompany(Table &company, const CompanyValues &values, const QDate &firstDay,
                         const QDate &lastDay);

// Shows why the answers cannot make a payroll and returns false; true when they can.
bool checkNewPayroll(Session &session, const NewPayroll &payroll);

// Builds the payroll from the data root's templates and the saved template
// record, with Overtime Calculation's settings as its Save would keep them for
// the chosen way line 1 is paid, then moves it into place.  Raises velder::Error when it cannot,
// leaving nothing behind.
void buildPayroll(Session &session, const NewPayroll &payroll, const StatusLine &status);

// The wizard's acceptance: checks the answers, saves the template record,
// closes the open payroll, builds the new one and says so.  True when it was
// made; a refusal has changed nothing.  A failed build raises velder::Error.
bool createPayroll(Session &session, const NewPayroll &payroll, Table &company,
                   const CompanyValues &values, const std::function<void()> &closePayroll,
                   const StatusLine &status);

} // namespace velder
