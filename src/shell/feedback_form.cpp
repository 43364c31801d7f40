// The fixed feedback window: a picture, eight lines of text and a way back.
#include "shell/feedback_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velder {

FeedbackForm::FeedbackForm(QWidget *parent)
    : QDialog(parent), Image1(new QLabel), Memo1(new QPlainTextEdit),
      BitBtn1(new QPushButton(QStringLiteral("Gaan Terug")))
{
    setWindowTitle(QStringLiteral("Terugvoering"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);
    Memo1->setReadOnly(true);
    const QStringList lines = {
        QStringLiteral("Indien u enige probleem of hulp benodig in verband met"),
        QStringLiteral("Velder Lone, besoek Velder Lone se Forum."),
        QString(),
        QStringLiteral("U is ook welkom om enige voorstelle te maak om "),
        QStringLiteral("Velder "),
        QStringLiteral("Lone te verbeter."),
        QString(),
        QStringLiteral("Ons sal enige opbouende kritiek hoog op prys stel."),
    };
    Memo1->setPlainText(lines.join(u'\n'));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto *text = new QHBoxLayout;
    text->addWidget(Image1);
    text->addWidget(Memo1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(text);
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);
    setFixedSize(460, 260);
}

} // namespace velder
