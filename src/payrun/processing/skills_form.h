// The skills levy settings SkillsForm ("Vaardigheidsontwikkeling Heffing",
// in English "Skills Development"), opened from the pay sheet: which earning
// accounts 1..10 make up the leviable amount and the form's percentage, both
// in "skills.ini" beside the accounts table.  The file is read when the form
// is made and written when it goes, however it was closed.
#pragma once

#include "setup/accounts/account_settings_files.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace velder {

class DataModule;
struct Session;

class SkillsForm : public QDialog {
public:
    SkillsForm(Session &session, DataModule &data, QWidget *parent = nullptr);
    ~SkillsForm() override;

    QTreeWidget *rekList; // one checkable item per earning account
    QLineEdit *percentageEdit;
    QPushButton *acceptButton; // "Gaan Voort"
    QPushButton *cancelButton; // "Kanselleer"

private:
    void loadSkillsSettings();
    void saveSkillsSettings();

    Session &session_;
    DataModule &data_;
    SdlSetup setup_;
};

} // namespace velder
