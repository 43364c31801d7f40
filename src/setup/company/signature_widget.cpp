// The signature tab's controls.
#include "setup/company/signature_widget.h"

#include "core/session.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "setup/company/signature.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velder {

SignatureWidget::SignatureWidget(Session &session, QWidget *parent)
    : QWidget(parent), session_(session), folder_(signatureFolder(session))
{
    pictureLabel = new QLabel(this);
    pictureLabel->setFixedSize(300, 120);
    pictureLabel->setAlignment(Qt::AlignCenter);
    pictureLabel->setFrameShape(QFrame::Box);
    importButton = new QPushButton(QStringLiteral("Import Signature"), this);
    useSignature = new QCheckBox(QStringLiteral("Use Signature"), this);
    clearButton = new QPushButton(QStringLiteral("Clear Signature"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(importButton);
    buttons->addWidget(useSignature);
    buttons->addWidget(clearButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pictureLabel);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(importButton, &QPushButton::clicked, this, &SignatureWidget::chooseSignature);
    connect(clearButton, &QPushButton::clicked, this, &SignatureWidget::removeSignature);
    connect(useSignature, &QCheckBox::toggled, this, [this](bool use) {
        showingErrors(session_.prompt, [&] { writeUseSignature(folder_, use); });
    });
    load();
}

void SignatureWidget::load()
{
    const auto setting = readSignatureSetting(folder_);
    if (!setting)
        return;
    const QSignalBlocker quiet(useSignature);
    useSignature->setChecked(setting->use);
    if (QFileInfo::exists(setting->path))
        showPicture(setting->path);
}

void SignatureWidget::showPicture(const QString &path)
{
    const QPixmap picture(path);
    pictureLabel->setPixmap(
        picture.isNull()
            ? picture
            : picture.scaled(pictureLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void SignatureWidget::chooseSignature()
{
    const auto chosen = session_.prompt.chooseFile(
        QStringLiteral("Import Signature"), QString(),
        QStringLiteral("Image Files (*.bmp *.jpg *.jpeg *.png *.gif);;All Files (*)"));
    if (!chosen)
        return;
    showPicture(*chosen);
    showingErrors(session_.prompt, [&] {
        importSignature(session_.prompt, folder_, *chosen, useSignature->isChecked());
    });
}

void SignatureWidget::removeSignature()
{
    pictureLabel->clear();
    showingErrors(session_.prompt, [&] { clearSignature(folder_); });
    const QSignalBlocker quiet(useSignature);
    useSignature->setChecked(false);
}

} // namespace velder
