// "Overtime Calculation": how basic time is paid, the two overtime rates of
// the company record, the normal hours and the overtime factor derived from
// them.  "Save" stores everything; any other way out drops the typed rates.
// The normal hours per period show the Act's for the payroll's pay frequency
// until some are saved.
#pragma once

#include "core/scoped_open.h"
#include "platform/forms/editors/field_editors_gui.h"
#include "setup/payrules/overtime_settings.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velder {

class DataModule;
struct Session;

class OvertimeCalcForm : public QDialog {
    Q_OBJECT
public:
    OvertimeCalcForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    QComboBox *timeWorkPaidPer;
    QLineEdit *normalRate;
    QLineEdit *sundayRate;
    QLineEdit *hoursPerDay;
    QLineEdit *hoursPerPeriod;
    QLineEdit *factor;
    QPushButton *calculateButton;
    QPushButton *saveButton;
    QPushButton *cancelButton;

private:
    OvertimeSettings settingsShown() const;
    void calculate();
    // Hours per period beyond the Act's for the pay frequency are saved only
    // where the clerk answers Yes.
    bool hoursPerPeriodAccepted();
    void save();

    Session &session_;
    DataModule &data_;
    ScopedOpen company_;
    FieldEditors rates_;
    QString payFrequency_; // the company's `BetaalPeriode`
};

void runOvertimeCalculation(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
