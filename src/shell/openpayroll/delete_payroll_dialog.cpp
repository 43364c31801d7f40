// The delete dialog's controls over delete_payroll.h.
#include "shell/openpayroll/delete_payroll_dialog.h"

#include "core/session.h"
#include "payrolls/open/delete_payroll.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "shell/login/login_hooks_gui.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velder {

DeletePayrollDialog::DeletePayrollDialog(Session &session, QWidget *parent)
    : QDialog(parent), session_(session)
{
    setWindowTitle(QStringLiteral("Select the company to delete"));
    warningLabel =
        new QLabel(QStringLiteral("WARNING:  After the company is deleted, it can no longer "
                                  "be opened and all data will be lost"),
                   this);
    warningLabel->setWordWrap(true);
    payrollsList = new QListWidget(this);
    payrollsList->addItems(deletableFolders(session.dataRoot));
    okButton = new QPushButton(QStringLiteral("Delete"), this);
    okButton->setEnabled(false);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    auto *bottomPanel = new QFrame(this);
    warningPanel = new QLabel(QStringLiteral("WAARSKUWING"), bottomPanel);
    warningPanel->setAlignment(Qt::AlignCenter);
    auto *bottom = new QHBoxLayout(bottomPanel);
    bottom->addWidget(warningPanel, 1);
    bottom->addWidget(okButton);
    bottom->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(warningLabel);
    layout->addWidget(payrollsList, 1);
    layout->addWidget(bottomPanel);
    paintWarning();

    blinkTimer = new QTimer(this);
    blinkTimer->setInterval(400);
    blinkTimer->start();

    connect(payrollsList, &QListWidget::itemSelectionChanged, this,
            [this] { okButton->setEnabled(!payrollsList->selectedItems().isEmpty()); });
    connect(okButton, &QPushButton::clicked, this, &DeletePayrollDialog::deleteChosenPayroll);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(blinkTimer, &QTimer::timeout, this, &DeletePayrollDialog::blink);
}

void DeletePayrollDialog::deleteChosenPayroll()
{
    const QList<QListWidgetItem *> chosen = payrollsList->selectedItems();
    if (chosen.isEmpty())
        return;
    try {
        if (deletePayroll(session_, chosen.front()->text(),
                          [this](Table &users) { return confirmLogin(session_, users, this); }))
            accept();
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

void DeletePayrollDialog::blink()
{
    red_ = !red_;
    paintWarning();
}

void DeletePayrollDialog::paintWarning()
{
    warningPanel->setStyleSheet(red_ ? QStringLiteral("background: red; color: white;")
                                     : QStringLiteral("background: white; color: red;"));
}

void runDeletePayroll(Session &session, const std::function<void()> &closePayroll, QWidget *parent)
{
    closePayroll();
    DeletePayrollDialog dialog(session, parent);
    dialog.exec();
}

} // namespace velder
