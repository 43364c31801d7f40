// Shared by the login and users tests: adding users with hashed passwords and
// answering the login dialog that a step shows modally.
#pragma once

#include "platform/db/table/table.h"
#include "platform/secrets/password_hash.h"
#include "shell/login/login_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace velder {

inline void addUser(Table &users, const QString &name, const QString &password, int level)
{
    users.append();
    users.field("Gebruiker").setString(name);
    users.field("Wagwoord").setString(hashPassword(password));
    users.field("Toegang").setInteger(level);
    users.post();
}

inline LoginDialog *shownLoginDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<LoginDialog *>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Runs `step`, which shows the login dialog; types `password` there and
// presses "OK", or presses "Cancel" when there is none (or when the password
// was refused, so that the step ends).  Returns whether the dialog was shown.
inline bool answerLogin(const std::optional<QString> &password, const std::function<void()> &step)
{
    bool shown = false;
    const QObject untilReturn; // a step that shows no dialog leaves no answer behind
    QTimer::singleShot(0, &untilReturn, [&] {
        LoginDialog *dialog = shownLoginDialog();
        if (!dialog)
            return;
        shown = true;
        if (!password) {
            dialog->cancelBtn->click();
            return;
        }
        dialog->wagwoord->setText(*password);
        dialog->okBtn->click();
        if (dialog->isVisible())
            dialog->cancelBtn->click();
    });
    step();
    return shown;
}

} // namespace velder
