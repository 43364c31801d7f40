// The year-end dialog's controls over year_end.h.
#include "payrolls/year_end_dialog.h"

#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "platform/forms/form_pieces_gui.h"
#include "core/session.h"
#include "payrolls/year_end.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velder {

YearEndDialog::YearEndDialog(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), data_(data)
{
    setWindowTitle(QStringLiteral("Year End Procedure"));
    Panel2 = new QLabel(QStringLiteral("WARNING - YEAR END PROCEDURE"), this);
    Panel2->setAlignment(Qt::AlignCenter);
    L1 = wrappedLabel(QStringLiteral("Year End creates a new year.  Do not use any commas, full "
                                     "stops or spaces in the new name."),
                      this);
    Label8 = new QLabel(QStringLiteral("Company Name for the new year (Example : Wage2004)"), this);
    Edit1 = new QLineEdit(this);
    Label4 = new QLabel(
        QStringLiteral("A company or dataset by this name will be created for the new year"), this);
    Label1 =
        new QLabel(QStringLiteral("Company Name of the current year (Example : Wage2003)"), this);
    Edit2 = new QLineEdit(session.Stelsel, this);
    Edit2->setReadOnly(true);
    Edit2->setStyleSheet(QStringLiteral("background: silver;"));
    Label5 =
        new QLabel(QStringLiteral("This set will remain unchanged for future reference"), this);
    Label3 = wrappedLabel(QStringLiteral("Click on the button below to start the year end. - "
                                         "Perform this operation only on the Main computer"),
                          this);
    BitBtn1 = new QPushButton(QStringLiteral("Proceed with Year End"), this);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    Label2 = new QLabel(QStringLiteral("Files not in use"), this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);

    auto *names = new QGridLayout;
    names->addWidget(Label8, 0, 0);
    names->addWidget(Edit1, 0, 1);
    names->addWidget(Label4, 1, 0, 1, 2);
    names->addWidget(Label1, 2, 0);
    names->addWidget(Edit2, 2, 1);
    names->addWidget(Label5, 3, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel2);
    layout->addWidget(L1);
    layout->addLayout(names);
    layout->addWidget(Label3);
    layout->addLayout(buttons);
    layout->addWidget(Label2);
    layout->addWidget(Memo1, 1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(300);
    Timer1Timer();
    Timer1->start();

    connect(BitBtn1, &QPushButton::clicked, this, &YearEndDialog::BitBtn1Click);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(Timer1, &QTimer::timeout, this, &YearEndDialog::Timer1Timer);
}

void YearEndDialog::BitBtn1Click()
{
    JaarAfsluit = false;
    try {
        const auto period = confirmYearEnd(session_, data_, Edit1->text());
        if (!period)
            return;
        QStringList errors;
        {
            const WaitCursor wait;
            errors = performYearEnd(session_, data_, Edit1->text(), *period);
        }
        Memo1->setPlainText(errors.join(u'\n'));
    } catch (const Error &error) {
        session_.prompt.error(error.message());
        return;
    }
    JaarAfsluit = true;
    accept();
}

// White on red, then red on white, and so on; it starts red on white.
void YearEndDialog::Timer1Timer()
{
    red_ = !red_;
    Panel2->setStyleSheet(red_ ? QStringLiteral("background: red; color: white;")
                               : QStringLiteral("background: white; color: red;"));
}

void runYearEnd(Session &session, DataModule &data, const std::function<void()> &closePayroll,
                QWidget *parent)
{
    YearEndDialog dialog(session, data, parent);
    dialog.exec();
    if (dialog.JaarAfsluit)
        closePayroll();
}

} // namespace velder
