// The delete dialog "Select the company to delete": the data root's folders,
// a blinking warning and "Delete".  Always in English; the deleting is in
// delete_payroll.h.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace velder {

struct Session;

class DeletePayrollDialog : public QDialog {
    Q_OBJECT
public:
    DeletePayrollDialog(Session &session, QWidget *parent = nullptr);

    QLabel *warningLabel;
    QListWidget *payrollsList;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QLabel *warningPanel;
    QTimer *blinkTimer;

private:
    void deleteChosenPayroll();
    void blink();
    void paintWarning();

    Session &session_;
    bool red_ = false;
};

// The main window's "&Delete a payroll ": closes the open payroll, then shows
// the dialog modally.
void runDeletePayroll(Session &session, const std::function<void()> &closePayroll, QWidget *parent);

} // namespace velder
