// The login dialog "Security": one password names the user (login.h).
//
// Always in English.  The caller makes it, shows it modally and reads tag():
// 1 accepted; 2 refused or cancelled; a dialog closed by its close box before
// any attempt keeps 0.  A wrong password leaves it open for another try.  The
// caller of a sign-in shows the new user on the main window.
#pragma once

#include "core/scoped_open.h"
#include "shell/login/login.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velder {

class LoginDialog : public QDialog {
    Q_OBJECT
public:
    // `users` is the payroll's "WAGWOORD"; it is opened here when it is not open.
    LoginDialog(Session &session, Table &users, LoginUse use = LoginUse::SignIn,
                QList<int> levels = EveryLevel, QWidget *parent = nullptr);

    int tag() const { return tag_; }
    // The user of the accepted password.
    const std::optional<LoginUser> &user() const { return login_.user(); }

    QLabel *passwordLabel;
    QLineEdit *wagwoord;
    QPushButton *okBtn;
    QPushButton *cancelBtn;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void logIn();
    void cancelLogin();

    Session &session_;
    ScopedOpen usersOpen_;
    Login login_;
    int tag_ = 0;
};

} // namespace velder
