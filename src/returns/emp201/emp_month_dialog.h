// EmpMonthDialog, "EMP": the month dialog of the period update.  It shows the
// period's SDL, UIF and PAYE that the processing reports left in the
// hand-over file and takes the month and financial year of the EMP201 return
// they belong to; the year offered is the period's, by its last day.  "Okay" hands all of it to the
// posting; "Cancel" or the close box stops the update.
#pragma once

#include "core/emp_handover.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace velder {

class DataModule;
class YearPicker;
struct Session;

class EmpMonthDialog : public QDialog {
public:
    EmpMonthDialog(Session &session, DataModule &data, const EmpHandOver &amounts,
                   QWidget *parent = nullptr);

    QLabel *beginDate;
    QLabel *endDate;
    QLabel *payroll;
    QLabel *uif;
    QLabel *sdl;
    QLabel *paye;
    QComboBox *monthCombo;
    YearPicker *yearPicker;
    QPushButton *okayButton;   // "Okay"
    QPushButton *cancelButton; // "Cancel"

    void yearChosen();
    void okay();
    // What "Okay" handed over; nothing while it has not.
    const std::optional<EmpMonthHandOver> &handOver() const { return handOver_; }

private:
    Session &session_;
    EmpHandOver amounts_;
    int taxYear_;
    std::optional<EmpMonthHandOver> handOver_;
};

// Reads the hand-over file and shows the dialog; what "Okay" handed over, or
// nothing when the file was missing or unreadable or the person cancelled.
std::optional<EmpMonthHandOver> runEmpMonthDialog(Session &session, DataModule &data,
                                                  QWidget *parent);

} // namespace velder
