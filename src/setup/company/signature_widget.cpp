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
    Picture = new QLabel(this);
    Picture->setFixedSize(300, 120);
    Picture->setAlignment(Qt::AlignCenter);
    Picture->setFrameShape(QFrame::Box);
    ImportButton = new QPushButton(QStringLiteral("Import Signature"), this);
    UseSignature = new QCheckBox(QStringLiteral("Use Signature"), this);
    ClearButton = new QPushButton(QStringLiteral("Clear Signature"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ImportButton);
    buttons->addWidget(UseSignature);
    buttons->addWidget(ClearButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Picture);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(ImportButton, &QPushButton::clicked, this, &SignatureWidget::chooseSignature);
    connect(ClearButton, &QPushButton::clicked, this, &SignatureWidget::removeSignature);
    connect(UseSignature, &QCheckBox::toggled, this, [this](bool use) {
        showingErrors(session_.prompt, [&] { writeUseSignature(folder_, use); });
    });
    load();
}

void SignatureWidget::load()
{
    const auto setting = readSignatureSetting(folder_);
    if (!setting)
        return;
    const QSignalBlocker quiet(UseSignature);
    UseSignature->setChecked(setting->use);
    if (QFileInfo::exists(setting->path))
        showPicture(setting->path);
}

void SignatureWidget::showPicture(const QString &path)
{
    const QPixmap picture(path);
    Picture->setPixmap(picture.isNull() ? picture
                                        : picture.scaled(Picture->size(), Qt::KeepAspectRatio,
                                                         Qt::SmoothTransformation));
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
        importSignature(session_.prompt, folder_, *chosen, UseSignature->isChecked());
    });
}

void SignatureWidget::removeSignature()
{
    Picture->clear();
    showingErrors(session_.prompt, [&] { clearSignature(folder_); });
    const QSignalBlocker quiet(UseSignature);
    UseSignature->setChecked(false);
}

} // namespace velder
