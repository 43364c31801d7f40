// The splash: two panels, their texts by language, and the gauge.
#include "shell/mainwindow/splash_form.h"

#include "shell/mainwindow/startup.h"

#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace velder {

SplashForm::SplashForm(bool eng, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), p1(new QWidget(this)),
      p2(new QWidget(this)), resolutionNote(new QLabel(p1)), loadingLabel(new QLabel(p2)),
      progress(new QProgressBar(p2))
{
    // Only the panels show: the window around and between them is transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    p1->setObjectName(QStringLiteral("P1"));
    p2->setObjectName(QStringLiteral("P2"));
    for (QWidget *panel : {p1, p2})
        panel->setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#P1 { background: #1f3a60; } #P1 QLabel { color: white; }"
                                 "#P2 { background: #e8edf3; }"));

    resolutionNote->setText(eng ? QStringLiteral("PROGRAM DISPLAYS BEST AT 1024 X 768 PIXELS")
                                : ProgramName);
    resolutionNote->setAlignment(Qt::AlignCenter);
    resolutionNote->setWordWrap(true);
    QFont big = resolutionNote->font();
    big.setPointSize(eng ? 13 : 26);
    big.setBold(true);
    resolutionNote->setFont(big);
    loadingLabel->setText(eng ? QStringLiteral("Program loading . . . Please wait")
                              : QStringLiteral("Loading . . . Please Wait"));

    progress->setRange(0, 100);
    progress->setValue(0);
    progress->setTextVisible(false);

    auto *top = new QVBoxLayout(p1);
    top->setContentsMargins(24, 36, 24, 36);
    top->addWidget(resolutionNote);
    auto *bottom = new QVBoxLayout(p2);
    bottom->addWidget(loadingLabel);
    bottom->addWidget(progress);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(p1);
    layout->addWidget(p2);

    setFixedSize(480, 240);
    QRect frame = rect();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void SplashForm::advanceSplashGauge()
{
    for (int step = 0; step < 20; ++step) {
        progress->setValue(progress->value() + 1);
        repaint();
    }
}

} // namespace velder
