// Lays out the "Biometric" sub-tab over the fingerprint tools.
#include "employees/scans/fingerprints_widget.h"

#include "data/data_module.h"
#include "platform/launcher/launcher.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const char *const FingerNames[] = {"Left index", "Left middle", "Right index", "Right middle"};
constexpr int ImageSide = 120;

} // namespace

FingerprintsWidget::FingerprintsWidget(DataModule &data, std::shared_ptr<Launcher> launcher,
                                       std::function<void(const std::function<void()> &)> step,
                                       QWidget *parent)
    : QWidget(parent), data_(data), launcher_(std::move(launcher)), step_(std::move(step)),
      enrolment_(std::make_unique<FingerprintEnrolment>(data, launcher_.get()))
{
    auto *images = new QGridLayout;
    for (int finger = 0; finger < int(imageLabels.size()); ++finger) {
        QLabel *&image = imageLabels[std::size_t(finger)];
        image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image%1").arg(finger + 1));
        image->setFixedSize(ImageSide, ImageSide);
        image->setFrameShape(QFrame::Box);
        image->setScaledContents(true);
        images->addWidget(new QLabel(QString::fromLatin1(FingerNames[finger]), this), 0, finger);
        images->addWidget(image, 1, finger);
    }
    auto *buttons = new QHBoxLayout;
    assignButton = addButton(QStringLiteral("Assign"), &FingerprintEnrolment::assign);
    findButton = addButton(QStringLiteral("Find"), &FingerprintEnrolment::find);
    clearButton = addButton(QStringLiteral("Clear"), &FingerprintEnrolment::clear);
    loadButton = addButton(QStringLiteral("Load"), &FingerprintEnrolment::load);
    for (QPushButton *button : {assignButton, findButton, clearButton, loadButton})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(images);
    layout->addLayout(buttons);
    layout->addStretch();
}

QPushButton *FingerprintsWidget::addButton(const QString &caption,
                                           void (FingerprintEnrolment::*action)())
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(caption);
    connect(button, &QPushButton::clicked, this, [this, action] {
        step_([this, action] { (enrolment_.get()->*action)(); });
        showCurrent();
    });
    return button;
}

void FingerprintsWidget::showCurrent()
{
    Table &prints = data_.fingerprints;
    const bool shown = prints.isActive() && !prints.isEmpty();
    for (int finger = 0; finger < int(imageLabels.size()); ++finger) {
        const QImage image =
            shown ? QImage::fromData(
                        prints.field(QStringLiteral("Image%1").arg(finger + 1)).asBytes())
                  : QImage();
        imageLabels[std::size_t(finger)]->setPixmap(QPixmap::fromImage(image));
    }
}

} // namespace velder
