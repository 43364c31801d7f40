// Ui19OptionsDialog, "UI19 Options": the month, the employee range and the
// employer's ID number and name of a monthly UI-19.  The employer fields come
// from "EmployerID.ini" and go back to it however the dialog closes; "Print"
// hands back the options once they pass their checks, "Cancel" and the close
// box hand back nothing.  WorkScheduleOptionsDialog, "Options", is the same without the
// month, for the work schedules.
#pragma once

#include "returns/uif/ui19/ui19_run.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velder {

struct Session;

class Ui19OptionsDialog : public QDialog {
public:
    Ui19OptionsDialog(Session &session, QWidget *parent = nullptr);

    // The options of an accepted "Print"; nothing otherwise.
    const std::optional<Ui19Options> &options() const { return options_; }

    QComboBox *monthCombo = nullptr; // "Desired Month :"; none in WorkScheduleOptionsDialog
    QLineEdit *fromEmployeeEdit;     // "From Employee :"
    QLineEdit *toEmployeeEdit;       // "To Employee :"
    QLineEdit *employerIdEdit;       // "Employer ID Nr :"
    QLineEdit *employerNameEdit;     // "Employer Initials and Surname :"
    QPushButton *cancelButton;       // "Cancel"
    QPushButton *printButton;        // "Print"

    void print();

protected:
    Ui19OptionsDialog(Session &session, bool monthAsked, QWidget *parent);
    void done(int result) override;

private:
    Session &session_;
    std::optional<Ui19Options> options_;
    bool closed_ = false;
};

class WorkScheduleOptionsDialog : public Ui19OptionsDialog {
public:
    WorkScheduleOptionsDialog(Session &session, QWidget *parent = nullptr);
};

} // namespace velder
