// The birthdays window's controls over birthdays.h.
#include "employees/birthdays_form.h"

#include "core/session.h"
#include "employees/birthdays.h"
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
    BitBtn1 = new QPushButton(QStringLiteral("Close"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(
        QStringLiteral("Save - File name Verjaarsdae.txt - Can open the file with Notepad"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    showingErrors(session_.prompt, [&] { ListBox1->addItems(periodBirthdays(session_, data)); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(ListBox1);
    resize(640, 360);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &BirthdaysForm::BitBtn2Click);
}

void BirthdaysForm::BitBtn2Click()
{
    QStringList lines;
    for (int row = 0; row < ListBox1->count(); ++row)
        lines.append(ListBox1->item(row)->text());
    showingErrors(session_.prompt, [&] { saveBirthdays(session_.PayrollFolder, lines); });
}

void runBirthdays(Session &session, DataModule &data, QWidget *parent)
{
    BirthdaysForm window(session, data, parent);
    window.exec();
}

} // namespace velder
