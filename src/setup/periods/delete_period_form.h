// "Verwyder 'n periode": choose a pay period and what of it to delete.
// Always in Afrikaans; the deleting is in delete_period.h.
#pragma once

#include "setup/periods/delete_period.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace velder {

class DataModule;
struct Session;

class DeletePeriodForm : public QDialog {
    Q_OBJECT
public:
    DeletePeriodForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    QLabel *chooseLabel;
    QComboBox *periodeCombo;
    QCheckBox *transaksiesBox;
    QCheckBox *betaalgeskiedenisBox;
    QCheckBox *verlofBox;
    QPushButton *aanvaarButton;
    QPushButton *kanselleerButton;
    QProgressBar *progressBar;

private:
    void deleteChosenPeriod();

    Session &session_;
    DataModule &data_;
    QList<PeriodChoice> periods_;
};

// Shows the dialog modally; the pay periods form and the pay sheet open it.
void runDeletePeriod(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
