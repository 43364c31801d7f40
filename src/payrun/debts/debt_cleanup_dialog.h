// DebtCleanupDialog ("Konsolideer/Verwyder Transaksies"): the choice of
// removing or consolidating debt transactions over a range of accounts and
// of employees, optionally up to a date; "Gaan Voort" runs the clean-up of
// debt_cleanup.h.  Opened only from the debt-accounts dialog.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;

namespace velder {

class DataModule;
struct Session;

class DebtCleanupDialog : public QDialog {
public:
    DebtCleanupDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    QRadioButton *verwyderCheck;
    QRadioButton *konsolCheck;
    QComboBox *bRekeningEdit;
    QComboBox *eRekeningEdit;
    QComboBox *bWerknemer;
    QComboBox *eWerknemer;
    QCheckBox *datumCheck;
    QDateEdit *datumEdit;
    QPushButton *goOnButton;   // "Gaan Voort"
    QPushButton *cancelButton; // "Kanselleer"

    void goOn();

private:
    QComboBox *lookUp(const QString &tableName, const QString &key, const QString &text,
                      QWidget *parent);
    void enableDate(bool ticked);

    Session &session_;
    DataModule &data_;
};

} // namespace velder
