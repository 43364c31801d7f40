// The speed entries' life without their screen: what happens when the form
// "Spoed Inskrywings" is created, shown, closed and goes, and the number
// search of F7.  The form SpeedEntryForm calls these steps around its own
// screen work.
#pragma once

#include "capture/speedentry/speed_entry_settings.h"
#include "core/scoped_open.h"
#include "payrun/paysheet/pay_sheet_line_one_rule.h"

#include <QDate>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace velder {

class Progress;
class DataModule;
struct Session;

inline const QString MemoFile = QStringLiteral("BGroep.txt");
inline const QString NotANumber = QStringLiteral("Ongeldige nommer");
inline const QString NotANumberEnglish = QStringLiteral("Invalid number");

// The choices of the filter bar and the account panel.
struct SpeedEntryLists {
    QStringList workGroups; // every `Werkspan` of WSPAN in its order
    QStringList jobTitles;  // every `Posbenaming` of POSNAAM
    QStringList accounts;   // the `Beskrywing` of every pay account: item i is account i + 1
};

class SpeedEntryLife {
public:
    SpeedEntryLife(Session &session, DataModule &data);

    // The period's dates into the company record, the lists, the memo and
    // the hours-per-day factor.
    void open();
    // Reads the leave tab's settings and dates the day table.
    SpeedLeaveSettings prepareShowing();
    // Writes the leave choices, puts the master back under the pay sheet,
    // drops the filter and numbers every row in number order.
    void close(bool autoSickLeave, int linkedAccount, Progress *progress);
    // Writes the leave choices again; the hours-per-day factor it only shows
    // is Setup > Overtime Calculation's to save.
    void finish(bool autoSickLeave, int linkedAccount);

    // "Stoor": the memo's lines into "BGroep.txt" of the payroll folder.
    void saveMemo(const QStringList &lines);
    // F7: asks for an employee number and goes to his row; a number no row
    // under the filter has leaves the current row.
    void findEmployee();

    QDate periodBegin;
    QDate periodEnd;
    SpeedEntryLists lists;
    QStringList memo;
    QString hoursPerDay; // `hoursPerDayEdit`: savedPayrollsOrdinaryDay(), shown read only

private:
    void takePeriodDates();
    void readLists();
    QString memoPath() const;

    Session &session_;
    DataModule &data_;
    std::vector<std::unique_ptr<ScopedOpen>> opened_;
    // The leave hours of the rows typed here count line 1 as the settings
    // stand, whether the pay sheet is open or not.
    std::optional<PaySheetLineOneRule> lineOneRule_;
};

} // namespace velder
