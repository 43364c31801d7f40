// The delete dialog's controls over delete_payroll.h.
#include "shell/delete_payroll_dialog.h"

#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "payrolls/delete_payroll.h"
#include "shell/login_hooks_gui.h"
#include "core/session.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velder {

DeletePayrollDialog::DeletePayrollDialog(Session &session, QWidget *parent) : QDialog(parent), session_(session)
{
    setWindowTitle(QStringLiteral("Select the company to delete"));
    Label1 = new QLabel(QStringLiteral("WARNING:  After the company is deleted, it can no longer "
                                       "be opened and all data will be lost"),
                        this);
    Label1->setWordWrap(true);
    ListBox1 = new QListWidget(this);
    ListBox1->addItems(deletableFolders(session.DataRoot));
    OKButton = new QPushButton(QStringLiteral("Delete"), this);
    OKButton->setEnabled(false);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    auto *Panel1 = new QFrame(this);
    Panel2 = new QLabel(QStringLiteral("WAARSKUWING"), Panel1);
    Panel2->setAlignment(Qt::AlignCenter);
    auto *bottom = new QHBoxLayout(Panel1);
    bottom->addWidget(Panel2, 1);
    bottom->addWidget(OKButton);
    bottom->addWidget(CancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ListBox1, 1);
    layout->addWidget(Panel1);
    paintWarning();

    Timer1 = new QTimer(this);
    Timer1->setInterval(400);
    Timer1->start();

    connect(ListBox1, &QListWidget::itemSelectionChanged, this,
            [this] { OKButton->setEnabled(!ListBox1->selectedItems().isEmpty()); });
    connect(OKButton, &QPushButton::clicked, this, &DeletePayrollDialog::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(Timer1, &QTimer::timeout, this, &DeletePayrollDialog::Timer1Timer);
}

void DeletePayrollDialog::OKButtonClick()
{
    const QList<QListWidgetItem *> chosen = ListBox1->selectedItems();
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

void DeletePayrollDialog::Timer1Timer()
{
    red_ = !red_;
    paintWarning();
}

void DeletePayrollDialog::paintWarning()
{
    Panel2->setStyleSheet(red_ ? QStringLiteral("background: red; color: white;")
                               : QStringLiteral("background: white; color: red;"));
}

void runDeletePayroll(Session &session, const std::function<void()> &closePayroll, QWidget *parent)
{
    closePayroll();
    DeletePayrollDialog dialog(session, parent);
    dialog.exec();
}

} // namespace velder
