// "Werknemer uitwis": removes the employee form's current employee for good,
// with every row the payroll holds for him (employee_removal.h).  Meant for
// the new tax year's payroll, for people no longer in service; it is not a
// dismissal.  The list of groups shows what goes; it is disabled, so every
// group always goes.
#pragma once

#include "core/scoped_open.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace velder {

class DataModule;
struct Session;

class RemovalForm : public QDialog {
    Q_OBJECT
public:
    RemovalForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    QLabel *employeeLabel;
    QLineEdit *naamEdit;
    QLineEdit *nommerEdit;
    QLabel *notForDismissalLabel;
    QLabel *afterYearEndLabel;
    QLabel *previousYearLabel;
    QLabel *registerNotIncludedLabel;
    QTreeWidget *list;
    QLabel *warningPanel;
    QLabel *progressLabel;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QTimer *blinkTimer;

private:
    void removeShownEmployee();
    void blink();

    DataModule &data_;
    ScopedOpen employeesOpen_;
    bool warningRed_ = false;
};

// Shows the removal window modally on the employee master's current employee;
// the employee form's "&Delete current employee" and "&Delete employee".
void runEmployeeRemoval(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
