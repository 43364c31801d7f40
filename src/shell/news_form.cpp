// The fixed news window: two read-only panels of announcements.
#include "shell/news_form.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

// Shows two fixed announcement texts in a dialog of fixed size, which its one button closes.
NewsForm::NewsForm(QWidget *parent)
    : QDialog(parent), Memo1(new QPlainTextEdit), Memo2(new QPlainTextEdit),
      BitBtn1(new QPushButton(QStringLiteral("EXIT")))
{
    setWindowTitle(QStringLiteral("News"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo2->setObjectName(QStringLiteral("Memo2"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Memo1->setPlainText(QStringLiteral(
        "News about Velder Lone, its new versions and the tax tables of each new tax year "
        "is on our web site."));
    Memo2->setPlainText(QStringLiteral(
        "Please make a backup of your payrolls before you install an update and before every "
        "year end."));
    // The memos and the button were made without a parent; adding them to this layout makes them
    // children of the dialog, which then deletes them.
    auto *layout = new QVBoxLayout(this);
    for (QPlainTextEdit *memo : {Memo1, Memo2}) {
        memo->setReadOnly(true);
        layout->addWidget(memo);
    }
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);
    // Leaving by the button ends exec() with Accepted, whereas Escape gives Rejected.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(420, 300);
}

} // namespace velder
