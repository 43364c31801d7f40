// The login dialog's controls; the checking is Login's.
#include "shell/login/login_dialog.h"

#include "core/session.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "shell/login/users_grid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

LoginDialog::LoginDialog(Session &session, Table &users, LoginUse use, QList<int> levels,
                         QWidget *parent)
    : QDialog(parent), session_(session), usersOpen_(users),
      login_(session, users, use, std::move(levels))
{
    setWindowTitle(QStringLiteral("Security"));
    passwordLabel = new QLabel(QStringLiteral("Password:"), this);
    Wagwoord = new QLineEdit(this);
    Wagwoord->setMaxLength(UsersGrid::PasswordLength);
    Wagwoord->setEchoMode(QLineEdit::Password);
    Wagwoord->setStyleSheet(QStringLiteral("lineedit-password-character: 35")); // '#'
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);

    auto *passwordRow = new QHBoxLayout;
    passwordRow->addWidget(passwordLabel);
    passwordRow->addWidget(Wagwoord);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(passwordRow);
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &LoginDialog::logIn);
    connect(CancelBtn, &QPushButton::clicked, this, &LoginDialog::cancelLogin);
    Wagwoord->setFocus();
}

void LoginDialog::logIn()
{
    bool accepted = false;
    try {
        accepted = login_.attempt(Wagwoord->text());
    } catch (const Error &error) {
        session_.prompt.error(error.message());
        return;
    }
    if (accepted) {
        tag_ = 1;
        accept();
        return;
    }
    tag_ = 2;
    Wagwoord->clear();
    Wagwoord->setFocus();
}

void LoginDialog::cancelLogin()
{
    tag_ = 2;
    reject();
}

// Esc is the Cancel button; the close box only closes.
void LoginDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        CancelBtn->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velder
