// The add-employee wizard's rules, apart from its widgets: the lowest free
// employee number, reading a row of the name list, the checks that keep a
// page from being left, and writing each new person (master record, the job's
// duty lines, a first service period and the pay file).
//
// Every number look-up goes by the employee master's key, so `employees` must
// be open and ordered by "SNumeries" (ByNumberIndex) while these run.  One
// person is written in one transaction, after every number of his was read
// and checked: a failure leaves no part of him behind.
#pragma once

#include "employees/employee_tables.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace velder {

class Prompt;
class Table;
class DataModule;

// What the earlier pages chose; every person of one run shares it.
struct NewEmployeeChoices {
    QString workGroup; // Werkspan
    // "Registered" for LBS, WVF, Vakbond and SkillsDev, in that order.
    std::array<bool, 4> registered{};
    QString jobTitle;       // Posbenaming
    QString hours;          // as typed, in the regional number format
    QString tariff;         // as typed
    QString leaveIncrement; // as typed
    QString paymentMethod;  // Betaalmetode
    QString language;       // Taalvoorkeur
    QDate engaged;          // the first service period's Indiensdatum
};

// One row of the name list: the number typed before the name, if any.
struct NameEntry {
    std::optional<int> number;
    QString name;
};

// Why a page may not be left, or a row not be added.
struct Refusal {
    enum class Kind { Warning, Error };
    Kind kind;
    QString text;

    static Refusal warning(const QString &text) { return {Kind::Warning, text}; }
    static Refusal error(const QString &text) { return {Kind::Error, text}; }
};

// Whether an employee can carry the number, and "Number N is not between 1
// and 32767" for one he cannot.
bool isEmployeeNumber(int number);
QString outOfRangeText(int number);

// Appends the open service period of a new employee under a free number,
// with the reason he came when there is one.
void startServicePeriod(Table &periods, int number, const QDate &engaged,
                        const QString &equityReason = {});

// Shows the refusal as a warning or an error; false when there is none.
bool showRefusal(Prompt &prompt, const std::optional<Refusal> &refusal);

// The lowest number from 1 that no master record carries and that holds no
// records of a removed employee (employee_keyed_tables.h).
int kryOopNommer(DataModule &data);

// "12 Smith J": the text before the first blank is the number when it reads
// as an integer, the rest the name; otherwise the whole text is the name.
NameEntry parseNameEntry(const QString &text);

// A row for the list: a number outside 1..32767, one a master record carries
// ("Nommer 12 bestaan reeds"), one that still holds a removed employee's
// records or one the list holds already is refused.
std::optional<Refusal> checkNameEntry(DataModule &data, const std::vector<NameEntry> &list,
                                      const NameEntry &entry);

// The job page's caption of the tariff, named by its check.
inline const QString TariffField = QStringLiteral("Tariff");

// The checks of "Next >" (or "FINISH") on each page that has one.
std::optional<Refusal> checkWorkGroupPage(const QString &workGroup);
std::optional<Refusal> checkJobPage(const NewEmployeeChoices &choices);
std::optional<Refusal> checkNamesPage(const std::vector<NameEntry> &list);
std::optional<Refusal> checkSinglePage(DataModule &data, const QString &name,
                                       const QString &numberText);

// An empty hours, tariff or leave-increment text counts as "0".
QString orZero(const QString &text);

// A job title's hours and tariff as the pages offer them for typing, each
// read back as itself: the hours in the desktop's notation, the tariff as
// typedAmountText writes it.
struct JobTitleRates {
    QString hours;
    QString tariff;
};
// Makes the title's row of `jobs` current; nothing when it has none.
std::optional<JobTitleRates> offeredJobTitleRates(Table &jobs, const QString &title);

// Fills the particulars a caller knows beyond the name into the new master
// record before it is posted.
using MoreParticulars = std::function<void(Table &employee)>;

// Writes one person under `number`, in one transaction: his master record,
// the job's duty lines, his service periods replaced by one open period from
// the date of engagement, and his pay file without its message.  Hours,
// tariff, leave increment and the number are read and checked first.
void skryfRekord(DataModule &data, const NewEmployeeChoices &choices, int number,
                 const QString &name, const MoreParticulars &particulars = {});

// What the form's progress bar follows while AddName runs: each pass starts
// at 0 of (rows - 1) and steps once per person written.
struct AddNameProgress {
    std::function<void(int maximum)> passStarted = [](int) {};
    std::function<void()> written = [] {};
    std::function<void()> passEnded = [] {};
};

// Writes every row of the list: first the rows with a number, then the
// others under the free number of that moment.  The typed numbers and the
// amounts are checked before anyone is written.  Each row written leaves
// `rows`, so after a failure it holds exactly the persons not written.
void addName(DataModule &data, const NewEmployeeChoices &choices, std::vector<NameEntry> &rows,
             const AddNameProgress &progress = {});

// Writes the single person under the typed number, or the free one when
// none was typed.
void addEnkelNaam(DataModule &data, const NewEmployeeChoices &choices, const QString &name,
                  const QString &numberText);

} // namespace velder
