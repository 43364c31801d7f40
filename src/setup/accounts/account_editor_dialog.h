// "REKENING OPSTELLING": the pay sheet's editor of one pay account, opened
// with `dialogKind` set to the account's number.  It shows what the account
// is kept for and only the settings that apply to it; "Stoor en Uitgang"
// stores them and copies the account into every pay-sheet row that follows
// the accounts (account_editor.h).  It closes only through its two buttons.
#pragma once

#include "core/scoped_open.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

namespace velder {

struct Session;
class SarsCodePicker;
class DataModule;
struct AccountEditorLayout;

class AccountEditorDialog : public QDialog {
    Q_OBJECT
public:
    // Refuses (velder::Error) an account the table lacks.
    AccountEditorDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    QLineEdit *beskrywing;
    QComboBox *resetList;
    QComboBox *paymentList;
    QLineEdit *codeEdit;
    QLabel *codeDescription;
    QLineEdit *taxable;
    QLabel *reserved;
    QPushButton *zoem;
    QPushButton *saveButton;   // "Stoor en &Uitgang"
    QPushButton *cancelButton; // "&Kanselleer en &Uitgang"
    SarsCodePicker *picker;
    bool saveOnClose = false;

protected:
    // The close box and Escape do not close the editor.
    void reject() override {}

private:
    QWidget *helpGroup();
    QWidget *normalGroup(const AccountEditorLayout &layout);
    QWidget *formulaGroup(const AccountEditorLayout &layout);
    QWidget *uifGroup(const AccountEditorLayout &layout);
    QWidget *taxGroup(const AccountEditorLayout &layout);
    QWidget *buttonRow();
    QLineEdit *accountEdit(const QString &field, QWidget *parent);
    void addHelp(QFormLayout *form, const QString &text);
    void setCode(const QString &code, const QString &description);
    void save();

    Session &session_;
    DataModule &data_;
    int account_;
    ScopedOpen accounts_;
    ScopedOpen company_;
    ScopedOpen codes_;
    QStackedLayout *pages_;
    QWidget *main_;
    QList<std::pair<QString, QLineEdit *>> accountEdits_;
    QList<std::pair<QString, QLineEdit *>> companyEdits_;
    std::optional<int> resetMode_;
    std::optional<int> natura_;
    bool codeChanged_ = false;
};

// The pay sheet's double-click on a line's description: sets `dialogKind` to
// the account (1..20) and shows the editor modally.
void runAccountEditor(Session &session, DataModule &data, int account, QWidget *parent);

} // namespace velder
