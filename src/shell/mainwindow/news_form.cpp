// The fixed news window: two read-only panels of announcements.
#include "shell/mainwindow/news_form.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

// Builds a fixed-size dialog with two text panels above an EXIT button; the texts are set once,
// here. The widgets start without a parent and become the dialog's children through its layout, so
// they are deleted with it. EXIT calls accept(), which ends the exec() that runEntry waits in.
NewsForm::NewsForm(QWidget *parent)
    : QDialog(parent), newsText(new QPlainTextEdit), backupAdvice(new QPlainTextEdit),
      exitButton(new QPushButton(QStringLiteral("EXIT")))
{
    setWindowTitle(QStringLiteral("News"));
    newsText->setObjectName(QStringLiteral("newsText"));
    backupAdvice->setObjectName(QStringLiteral("backupAdvice"));
    exitButton->setObjectName(QStringLiteral("exitButton"));
    newsText->setPlainText(QStringLiteral(
        "News about Velder Lone, its new versions and the tax tables of each new tax year "
        "is on our web site."));
    backupAdvice->setPlainText(QStringLiteral(
        "Please make a backup of your payrolls before you install an update and before every "
        "year end."));
    auto *layout = new QVBoxLayout(this);
    // Both panels are locked against typing and stacked in this order, news above the backup
    // advice.
    for (QPlainTextEdit *memo : {newsText, backupAdvice}) {
        memo->setReadOnly(true);
        layout->addWidget(memo);
    }
    layout->addWidget(exitButton, 0, Qt::AlignRight);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(420, 300);
}

} // namespace velder
