// The box the pay-sheet history form asks its authorization code in: a
// plain fixed-size form over a white background, the prompt above an edit
// that shows "*" for every character, and "OK" beside "Cancel" at the bottom
// right.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velder {

class PasswordInputForm : public QDialog {
public:
    PasswordInputForm(QWidget *owner, const QString &title, const QString &text,
                      const QString &prompt);

    QFrame *background; // white, behind the prompt and the edit
    QLabel *promptLabel;
    QLineEdit *edit;
    QPushButton *okButton;
    QPushButton *cancelButton;
};

// Shows the box modally, centred on `owner`, with `text` in its edit; true
// when OK was pressed, and then `text` holds what was typed.
bool passwordInputBox(QWidget *owner, const QString &title, QString &text, const QString &prompt);

} // namespace velder
