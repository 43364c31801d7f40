// "Pay Periods": the grid of the payroll's periods and the buttons that add a
// next period, delete one, date the current row, set the pay frequency and
// the current period, and (after the technician's code) unlock the grid.
// Four of the buttons show a small panel; showing one hides the others.  The
// rules are in pay_periods.h.
#pragma once

#include "core/scoped_open.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QGroupBox;
class QPushButton;

namespace velder {

class GridModel;
class RecordGridWidget;
class DataModule;
struct Session;
class TypedDateEdit;

class PayPeriodsForm : public QDialog {
    Q_OBJECT
public:
    PayPeriodsForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    RecordGridWidget *grid;
    QPushButton *addNextPeriodButton;
    QPushButton *deletePeriodButton;
    QPushButton *editDatesButton;
    QPushButton *helpButton;
    QPushButton *setPayPeriodButton;
    QPushButton *setCurrentPeriodButton;
    QPushButton *editTableButton;
    QPushButton *closeButton;

    QGroupBox *datesPanel;
    TypedDateEdit *startDate; // "Change start date"
    TypedDateEdit *endDate;   // "Change end date"
    QGroupBox *helpPanel;
    QGroupBox *payPeriodPanel;
    QComboBox *payPeriodList;
    QGroupBox *currentPeriodPanel;
    QComboBox *currentPeriodList;

    GridModel *model() const { return model_; }

    // Leaving drops an unposted change of the company record.
    void done(int result) override;

private:
    QGroupBox *makePanel(const QString &title, QWidget *content);
    QGroupBox *makeDatesPanel();
    void showPanel(QGroupBox *panel);
    void addPeriod();
    void removePeriod();
    void editDates();
    void choosePayPeriod();
    void chooseCurrentPeriod();
    void selectCurrentPeriod();
    void unlockTable();
    void dateCloseUp(int boundary, const QDate &date);
    void closePanel(QGroupBox *panel);
    void runSafely(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    ScopedOpen periodsOpen_;
    ScopedOpen companyOpen_;
    GridModel *model_;
};

} // namespace velder
