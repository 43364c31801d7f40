// EarnedLeaveForm ("Calc Leave"): the posted period and the range of workers
// whose leave earned by hours worked is written into the leave file, the
// hours worked per hour of leave and the conversion to days.  Opened from
// the pay sheet's "Calc leave for previous periods".
#pragma once

#include "payrun/leave/earned_leave.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velder {

class DataModule;

class EarnedLeaveForm : public QDialog {
public:
    EarnedLeaveForm(DataModule &data, QWidget *parent = nullptr);

    QComboBox *periodBox;           // "Period:"
    QComboBox *startWorkerBox;      // "Start Worker:"
    QComboBox *endWorkerBox;        // "End Worker:"
    QCheckBox *leaveFromHoursCheck; // shows the conversion panel
    QLineEdit *leaveFactorEdit;     // hours worked per hour of leave
    QWidget *conversionPanel;
    QCheckBox *convertToDaysCheck; // "Convert HOURS leave to DAYS leave"
    QLineEdit *hoursPerDayEdit;
    QPushButton *calcLeaveButton; // "Calc Leave"
    QPushButton *cancelButton;    // "Cancel"

    LeaveCalcOptions options;

    void choosePeriod();
    void calculateLeave();

private:
    QComboBox *workerLookUp(std::optional<int> LeaveCalcOptions::*choice);
    void leaveFromHoursToggled(bool ticked);
    void convertToDaysToggled(bool ticked);

    DataModule &data_;
};

// Creates the form, shows it modally and frees it.
void runCalcLeave(DataModule &data, QWidget *parent);

} // namespace velder
