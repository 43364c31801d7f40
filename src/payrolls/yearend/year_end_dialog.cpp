// The year-end dialog's controls over year_end.h.
#include "payrolls/yearend/year_end_dialog.h"

#include "core/session.h"
#include "payrolls/yearend/year_end.h"
#include "platform/error.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/prompt/prompt.h"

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
    warningPanel = new QLabel(QStringLiteral("WARNING - YEAR END PROCEDURE"), this);
    warningPanel->setAlignment(Qt::AlignCenter);
    instructionsLabel =
        wrappedLabel(QStringLiteral("Year End creates a new year.  Do not use any commas, full "
                                    "stops or spaces in the new name."),
                     this);
    newNameLabel =
        new QLabel(QStringLiteral("Company Name for the new year (Example : Wage2004)"), this);
    newNameEdit = new QLineEdit(this);
    newNameNoteLabel = new QLabel(
        QStringLiteral("A company or dataset by this name will be created for the new year"), this);
    currentNameLabel =
        new QLabel(QStringLiteral("Company Name of the current year (Example : Wage2003)"), this);
    currentNameEdit = new QLineEdit(session.payrollName, this);
    currentNameEdit->setReadOnly(true);
    currentNameEdit->setStyleSheet(QStringLiteral("background: silver;"));
    currentNameNoteLabel =
        new QLabel(QStringLiteral("This set will remain unchanged for future reference"), this);
    startNoteLabel =
        wrappedLabel(QStringLiteral("Click on the button below to start the year end. - "
                                    "Perform this operation only on the Main computer"),
                     this);
    proceedButton = new QPushButton(QStringLiteral("Proceed with Year End"), this);
    cancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    filesInUseLabel = new QLabel(QStringLiteral("Files not in use"), this);
    filesInUseMemo = new QPlainTextEdit(this);
    filesInUseMemo->setReadOnly(true);

    auto *names = new QGridLayout;
    names->addWidget(newNameLabel, 0, 0);
    names->addWidget(newNameEdit, 0, 1);
    names->addWidget(newNameNoteLabel, 1, 0, 1, 2);
    names->addWidget(currentNameLabel, 2, 0);
    names->addWidget(currentNameEdit, 2, 1);
    names->addWidget(currentNameNoteLabel, 3, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(proceedButton);
    buttons->addWidget(cancelBtn);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(warningPanel);
    layout->addWidget(instructionsLabel);
    layout->addLayout(names);
    layout->addWidget(startNoteLabel);
    layout->addLayout(buttons);
    layout->addWidget(filesInUseLabel);
    layout->addWidget(filesInUseMemo, 1);

    flashTimer = new QTimer(this);
    flashTimer->setInterval(300);
    flashWarning();
    flashTimer->start();

    connect(proceedButton, &QPushButton::clicked, this, &YearEndDialog::proceed);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(flashTimer, &QTimer::timeout, this, &YearEndDialog::flashWarning);
}

void YearEndDialog::proceed()
{
    closePayroll = false;
    try {
        const auto period = confirmYearEnd(session_, data_, newNameEdit->text());
        if (!period)
            return;
        QStringList errors;
        {
            const WaitCursor wait;
            errors = performYearEnd(session_, data_, newNameEdit->text(), *period);
        }
        filesInUseMemo->setPlainText(errors.join(u'\n'));
    } catch (const Error &error) {
        session_.prompt.error(error.message());
        return;
    }
    closePayroll = true;
    accept();
}

// White on red, then red on white, and so on; it starts red on white.
void YearEndDialog::flashWarning()
{
    red_ = !red_;
    warningPanel->setStyleSheet(red_ ? QStringLiteral("background: red; color: white;")
                                     : QStringLiteral("background: white; color: red;"));
}

void runYearEnd(Session &session, DataModule &data, const std::function<void()> &closePayroll,
                QWidget *parent)
{
    YearEndDialog dialog(session, data, parent);
    dialog.exec();
    if (dialog.closePayroll)
        closePayroll();
}

} // namespace velder
