// The open-payroll dialog "Open": the payrolls of the data root with their
// company names, the choice of one to open, and the backup wizard's archives
// of the chosen payroll to restore over it.
//
// Opening is open_payroll.h's; the dialog lends it the progress bar, the
// login and the main window, and closes once the payroll is open.  A refused
// login leaves it showing for another choice.
#pragma once

#include "payrolls/open/open_payroll.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace velder {

class MainWindow;

class OpenPayrollDialog : public QDialog, private PayrollOpening {
    Q_OBJECT
public:
    OpenPayrollDialog(Session &session, DataModule &data, MainWindow &mainForm);

    QTreeWidget *stelList;
    QLabel *selectedLabel;
    QLabel *selectedPayrollLabel;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QPushButton *showBackupsButton;
    QPushButton *restoreButton;
    QWidget *backupsPanel;
    QTreeWidget *backupsList;
    QProgressBar *openingProgress;

private:
    void makeBackupsPanel();
    void fillStelList();
    void stelListSelect();
    void openChosenPayroll();
    void showBackups();
    void restoreChosen();

    void payrollChosen(const QString &name) override;
    void viewPointed() override;
    bool login() override;
    void closePayroll() override;
    void payrollOpened(const QString &name, const QString &firmaNaam) override;
    void showBirthdays(Session &session) override;

    Session &session_;
    DataModule &data_;
    MainWindow &mainForm_;
    QString selected_;
};

} // namespace velder
