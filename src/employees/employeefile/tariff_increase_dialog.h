// The tariff window TariffIncreaseDialog ("Tariff adjustment", English only): the
// percentage, the choice of the current employee or everyone, and "Process",
// which may run several times before "Back", each run raising the tariffs as
// they are then.  The rules are tariff_increase.h's.
#pragma once

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace velder {

class DataModule;
struct Session;

class TariffIncreaseDialog : public QDialog {
public:
    TariffIncreaseDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    QLineEdit *percentageEdit;           // "Percentage increase"
    QRadioButton *currentEmployeeButton; // "Calculate for current employee"
    QRadioButton *everyoneButton;        // "Calculate for everyone"
    QProgressBar *progressBar;
    QPushButton *processButton; // "Process"
    QPushButton *okBtn;         // "Back"

    void processIncrease();

private:
    Session &session_;
    DataModule &data_;
};

// Shows the window modally over the employee master and the pay sheet; the
// caller has set the session's increaseFromPaySheet.
void runTariffIncrease(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
