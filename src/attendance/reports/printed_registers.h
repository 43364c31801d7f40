// The blank attendance registers printed to be filled in and signed by hand:
// the weekly, two-weekly and monthly registers, the name list and the register
// with comments, each for every pay-sheet line, one workgroup or one pay group.
//
// The window's controls and the payroll's records come in as plain values;
// `registerToPrint` asks what the register needs ("Print Landscape?", the
// monthly notice), fills the one-row texts the register prints and lays it
// out (printed_register_layouts.h).
#pragma once

#include "attendance/register/register_steps.h"
#include "attendance/reports/printed_register_settings.h"
#include "platform/report/report.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace velder {

class Prompt;
class DataModule;
struct Session;
struct SystemFormats;

enum class RegisterFamily { Weekly, TwoWeekly, Monthly, NameList, WithComments };
enum class RegisterSelection { Everyone, PerWorkgroup, PerGroup };

struct RegisterChoice {
    RegisterFamily family = RegisterFamily::Weekly;
    RegisterSelection selection = RegisterSelection::Everyone;
    bool landscape = false;

    bool operator==(const RegisterChoice &) const = default;
};

inline const QString PrintLandscapeQuestion = QStringLiteral("Print Landscape?");
inline const QString MonthlyNotice =
    QStringLiteral("The monthly list only works correctly if the first alternative date is "
                   "selected from the first day of the relevant month!");

// The register a button prints with the option chosen: the weekly one asks
// "Print Landscape?", the monthly one is landscape, the register with
// comments too, the others portrait.
RegisterChoice chooseRegister(RegisterFamily button, RegisterSelection selection, Prompt &prompt);

// One pay-sheet line as a register lists it.
struct RegisterLine {
    QString number;
    QString name;
    QString workgroup; // Werkspan
    int payGroup = 0;  // BetaalGrp
};

// What the registers print from the payroll, read without moving any view of
// the data module: the company record's name and workgroup `BWspan`, the
// current period, and the pay sheet's lines in its order.
struct RegisterSources {
    QString company;
    QString workgroup;
    std::optional<RegisterPeriod> period;
    QList<RegisterLine> lines;
};

RegisterSources readRegisterSources(Session &session, DataModule &data);

// The register's first and last date: the alternative dates when ticked, else
// the current period's; nothing when neither is there.
struct RegisterDates {
    QDate from;
    QDate to;
};

std::optional<RegisterDates> registerDates(const std::optional<RegisterDates> &alternative,
                                           const std::optional<RegisterPeriod> &period);

// What the window holds when a register button is pressed.
struct RegisterWindowState {
    PrintedRegisterSettings settings;
    std::optional<RegisterDates> alternative; // "Alternative Dates" ticked
    QDate firstPicker;                        // "Date: From" as it stands
    RegisterSelection selection = RegisterSelection::Everyone;
    QString group; // the "Group" edit
};

// The one-row texts a register prints, filled just before it is shown.
struct RegisterTexts {
    QString company;             // FIRMA FirmaNaam
    QString Date;                // "<from> To <to>" in the short date format, or empty
    QString timeWorked;          // "Time Worked : <edit>", empty for an empty edit
    QString timeOff;             // "Time Off : <edit>", empty for an empty edit
    QString Werkspan;            // "Workgroup : <BWspan>" for "Per Workgroup", else empty
    QStringList dayCaptions;     // the seven day captions
    QStringList monthDays;       // the monthly register's 31 weekdays, "Su" .. "Sa"
    QStringList commentCaptions; // the register with comments' 15 captions
};

// "Su", "Mo" ... of the 31 days from `first`.
QStringList monthDayCodes(const QDate &first);
// Day captions 1 to 5, each followed by "A" and "B".
QStringList commentCaptions(const QStringList &days);

// The lines of the selection: all, those of the workgroup, those of the group.
QList<RegisterLine> selectedLines(const QList<RegisterLine> &lines, RegisterSelection selection,
                                  const QString &workgroup, int group);

// The register a button prints; for "Per Group" a group that is empty or no
// number is refused (Error) before anything is asked.
Report registerToPrint(RegisterFamily button, const RegisterWindowState &window,
                       const RegisterSources &sources, Prompt &prompt,
                       const SystemFormats &formats);

} // namespace velder
