// What the payslip print options dialog `PrintOptionsDialog` keeps: the option row the
// prints of the current period read (`PrintOptions`, in place of the pay
// sheet's `CDS_BSOpsies`), the text-print switches and the pay-group range of
// the payroll's "VERWERK.INI", and the one reader of that range for the text
// print run and the pay run.
#pragma once

#include <QString>

namespace velder {

class DataModule;

// The pay-group pair that stands for "no pay-group range".
inline constexpr int NoFirstPayGroup = -9999;
inline constexpr int NoLastPayGroup = 9999;

struct PayGroupRange {
    int first = NoFirstPayGroup;
    int last = NoLastPayGroup;

    bool used() const { return first != NoFirstPayGroup; }
};

// The option row, filled when the person presses "Accept".
struct PrintOptions {
    bool deleteSignature = false; // "Delete signature on A4 payslip"
    bool deleteNetOnTop = false;  // "Delete Net Earning on top - 2 Payslips/A4"
    bool hideJtdValues = false;   // "Do not show Tax+UIF JTD values"
    int firstPayGroup = NoFirstPayGroup;
    int lastPayGroup = NoLastPayGroup;
    bool hideAvailableLeave = false; // "Don't show avl leave"
    bool hideEmploymentDate = false; // "Don't show enrollment date"

    PayGroupRange payGroups() const { return {firstPayGroup, lastPayGroup}; }
};

// "VERWERK.INI" as the dialog shows and stores it.
struct TextPrintSettings {
    bool printDirect = false;                  // TEKSSTAAT METODE
    bool textBalances = false;                 // TEKSSTAAT BALANSE
    bool deleteSignature = false;              // A4STAAT SIGNATURE
    bool deleteNet = true;                     // TEKSSTAAT DELNETTO
    bool noJtdValues = false;                  // TEKSSTAAT JTD
    QString bandHeight = QStringLiteral("22"); // TEKSSTAAT 2OPA4
    // BETAALGROEP GEBRUIK, BEGIN, EIND: written, never read back by the dialog.
    bool payGroupsUsed = false;
    QString firstPayGroup;
    QString lastPayGroup;
};

TextPrintSettings readTextPrintSettings(const QString &payrollFolder);
void saveTextPrintSettings(const QString &payrollFolder, const TextPrintSettings &settings);

// BETAALGROEP as the text print run and the pay run read it: `BEGIN` and
// `EIND` when `GEBRUIK` is true, -9999 / 9999 otherwise (or when a bound is
// no whole number).
PayGroupRange payGroupRange(const QString &payrollFolder);
// The same for a step that must not go on over a mistyped range: a bound
// that is no whole number raises "'<text>' is not a valid pay group number".
PayGroupRange checkedPayGroupRange(const QString &payrollFolder);

// The pay groups "Accept" takes: the two edits as whole numbers when pay
// groups are used, -9999 / 9999 otherwise.  A bound that is no whole number
// raises "'<text>' is not a valid pay group number".
PayGroupRange acceptedPayGroups(bool used, const QString &first, const QString &last);

// The dates of the shown period (`periodNumber`) into the company record's
// `BPerDatum` and `EPerDatum`; a period that is not found leaves them.
void copyPeriodDates(DataModule &data, int periodNumber);

} // namespace velder
