// "Leave Setup": how leave is earned from hours worked, and which accounts'
// quantities count as hours worked.  OK stores, Cancel drops.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace velder {

class DataModule;
struct Session;

class LeaveSetupForm : public QDialog {
    Q_OBJECT
public:
    LeaveSetupForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    QCheckBox *hourPerHoursWorked;
    QLineEdit *leaveFactor;
    QWidget *conversionPanel;
    QCheckBox *convertToDays;
    QLineEdit *hoursPerDay;
    QCheckBox *leaveIsIncrement;
    std::array<QCheckBox *, 11> hoursWorked; // accounts 1..10, then piecework

private:
    void save();

    Session &session_;
    QString storedHoursPerDay_; // the box as read, which OK may write back unchecked
};

void runLeaveSetup(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
