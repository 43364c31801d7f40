// TBonusBerekeningForm ("Bonus Berekening"): the source and target earning
// accounts, the rate, and the ranges of employees, work groups and periods
// of the annual bonus; "Bereken" runs it over the pay sheet.  Opened from
// the pay sheet's "Jaarlikse bonus".
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velder {

class TFormdata;

class TBonusBerekeningForm : public QDialog {
public:
    TBonusBerekeningForm(TFormdata &data, QWidget *parent = nullptr);

    QComboBox *VanList;
    QComboBox *NaList;
    QLineEdit *TariefEdit;
    QComboBox *BWerknemer;
    QComboBox *EWerknemer;
    QComboBox *BWerkspan;
    QComboBox *EWerkspan;
    QComboBox *BPerList;
    QComboBox *EPerList;
    QPushButton *BitBtn2; // "Bereken"
    QPushButton *BitBtn1; // "Voltooi"

    void BitBtn2Click();

private:
    TFormdata &data_;
};

// Creates the form, shows it modally and frees it.
void runAnnualBonus(TFormdata &data, QWidget *parent);

} // namespace velder
