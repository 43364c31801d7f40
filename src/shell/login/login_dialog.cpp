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
    wagwoord = new QLineEdit(this);
    wagwoord->setMaxLength(UsersGrid::PasswordLength);
    wagwoord->setEchoMode(QLineEdit::Password);
    wagwoord->setStyleSheet(QStringLiteral("lineedit-password-character: 35")); // '#'
    okBtn = new QPushButton(QStringLiteral("OK"), this);
    okBtn->setDefault(true);
    cancelBtn = new QPushButton(QStringLiteral("Cancel"), this);

    auto *passwordRow = new QHBoxLayout;
    passwordRow->addWidget(passwordLabel);
    passwordRow->addWidget(wagwoord);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(passwordRow);
    layout->addLayout(buttons);

    connect(okBtn, &QPushButton::clicked, this, &LoginDialog::logIn);
    connect(cancelBtn, &QPushButton::clicked, this, &LoginDialog::cancelLogin);
    wagwoord->setFocus();
}

void LoginDialog::logIn()
{
    bool accepted = false;
    try {
        accepted = login_.attempt(wagwoord->text());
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
    wagwoord->clear();
    wagwoord->setFocus();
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
        cancelBtn->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velder
