// The table checker "Key Violation Checker": pick a payroll, check every table
// of it and rebuild the one chosen in the list of results.
//
// Opened from "&Fix key violation errors" on the main window's first face
// through runTableChecker(); the rules are in table_checker.h and
// table_rebuild.h.
#pragma once

#include "payrolls/keyviolations/table_rebuild.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace velder {

struct Session;

class TableCheckerForm : public QDialog {
    Q_OBJECT
public:
    // `setStelsel` is the main window's payrollName, given the chosen payroll's name.
    TableCheckerForm(Session &session, std::function<void(const QString &)> setStelsel,
                     QWidget *parent = nullptr);

    QLabel *selectPayrollLabel;
    QTreeWidget *stelList;
    QLabel *selectedPayrollLabel;
    QLineEdit *pathEdit;
    QLabel *backupWarningLabel;
    QPushButton *checkButton;
    QTreeWidget *errors;
    QPushButton *fixButton;
    QPushButton *fixAutoIncrementButton;
    QProgressBar *progressBar;
    QPushButton *exitButton;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void listPayrolls();
    void choosePayroll();
    void checkTables();
    void fixSelected(RebuildMode mode);

    Session &session_;
    std::function<void(const QString &)> setStelsel_;
};

// Closes the open payroll (`closePayroll` is the main window's "Close
// payroll") and shows the checker until it is closed.
void runTableChecker(Session &session, const std::function<void()> &closePayroll,
                     std::function<void(const QString &)> setStelsel, QWidget *parent);

} // namespace velder
