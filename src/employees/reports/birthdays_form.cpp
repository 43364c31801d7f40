// The birthdays window's controls over birthdays.h.
#include "employees/reports/birthdays_form.h"

#include "core/session.h"
#include "employees/reports/birthdays.h"
#include "platform/forms/show_errors.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

BirthdaysForm::BirthdaysForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session)
{
    setWindowTitle(QStringLiteral("Birthdays this period for the following people"));
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    saveButton = new QPushButton(
        QStringLiteral("Save - File name Verjaarsdae.txt - Can open the file with Notepad"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    birthdaysList = new QListWidget(this);
    birthdaysList->setObjectName(QStringLiteral("birthdaysList"));
    showingErrors(session_.prompt,
                  [&] { birthdaysList->addItems(periodBirthdays(session_, data)); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(closeButton);
    buttons->addWidget(saveButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(birthdaysList);
    resize(640, 360);

    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(saveButton, &QPushButton::clicked, this, &BirthdaysForm::saveList);
}

void BirthdaysForm::saveList()
{
    QStringList lines;
    for (int row = 0; row < birthdaysList->count(); ++row)
        lines.append(birthdaysList->item(row)->text());
    showingErrors(session_.prompt, [&] { saveBirthdays(session_.payrollFolder, lines); });
}

void runBirthdays(Session &session, DataModule &data, QWidget *parent)
{
    BirthdaysForm window(session, data, parent);
    window.exec();
}

} // namespace velder
