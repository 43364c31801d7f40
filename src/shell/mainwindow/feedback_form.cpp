// The fixed feedback window: a picture, eight lines of text and a way back.
#include "shell/mainwindow/feedback_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace velder {

FeedbackForm::FeedbackForm(QWidget *parent)
    : QDialog(parent), icon(new QLabel), messageText(new QPlainTextEdit),
      backButton(new QPushButton(QStringLiteral("Gaan Terug")))
{
    setWindowTitle(QStringLiteral("Terugvoering"));
    icon->setObjectName(QStringLiteral("icon"));
    messageText->setObjectName(QStringLiteral("messageText"));
    backButton->setObjectName(QStringLiteral("backButton"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    messageText->setReadOnly(true);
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
    messageText->setPlainText(lines.join(u'\n'));
    connect(backButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *text = new QHBoxLayout;
    text->addWidget(icon);
    text->addWidget(messageText);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(text);
    layout->addWidget(backButton, 0, Qt::AlignRight);
    setFixedSize(460, 260);
}

} // namespace velder
