// AnnualBonusForm ("Bonus Berekening"): the source and target earning
// accounts, the rate, and the ranges of employees, work groups and periods
// of the annual bonus; "Bereken" runs it over the pay sheet.  Opened from
// the pay sheet's "Jaarlikse bonus".
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velder {

class DataModule;

class AnnualBonusForm : public QDialog {
public:
    AnnualBonusForm(DataModule &data, QWidget *parent = nullptr);

    QComboBox *vanList;
    QComboBox *naList;
    QLineEdit *tariefEdit;
    QComboBox *bWerknemer;
    QComboBox *eWerknemer;
    QComboBox *bWerkspan;
    QComboBox *eWerkspan;
    QComboBox *bPerList;
    QComboBox *ePerList;
    QPushButton *calculateButton; // "Bereken"
    QPushButton *doneButton;      // "Voltooi"

    void calculate();

private:
    DataModule &data_;
};

// Creates the form, shows it modally and frees it.
void runAnnualBonus(DataModule &data, QWidget *parent);

} // namespace velder
