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

    QComboBox *ComboBox1;         // "Period:"
    QComboBox *DBLookupComboBox1; // "Start Worker:"
    QComboBox *DBLookupComboBox2; // "End Worker:"
    QCheckBox *CheckBox1;         // shows the conversion panel
    QLineEdit *Edit3;             // N
    QWidget *Panel1;              // the conversion panel
    QCheckBox *CheckBox2;         // "Convert HOURS leave to DAYS leave"
    QLineEdit *Edit1;             // hours per day
    QPushButton *SpeedButton2;    // "Calc Leave"
    QPushButton *SpeedButton1;    // "Cancel"

    LeaveCalcOptions CDS_Opsions;

    void ComboBox1CloseUp();
    void SpeedButton2Click();

private:
    QComboBox *workerLookUp(std::optional<int> LeaveCalcOptions::*choice);
    void CheckBox1Click(bool ticked);
    void CheckBox2Click(bool ticked);

    DataModule &data_;
};

// Creates the form, shows it modally and frees it.
void runCalcLeave(DataModule &data, QWidget *parent);

} // namespace velder
