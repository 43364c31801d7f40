// The splash: two panels, their texts by language, and the gauge.
#include "shell/mainwindow/splash_form.h"

#include "shell/mainwindow/startup.h"

#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace velder {

SplashForm::SplashForm(bool eng, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), P1(new QWidget(this)),
      P2(new QWidget(this)), resolutionNote(new QLabel(P1)), loadingLabel(new QLabel(P2)),
      Progress(new QProgressBar(P2))
{
    // Only the panels show: the window around and between them is transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    P1->setObjectName(QStringLiteral("P1"));
    P2->setObjectName(QStringLiteral("P2"));
    for (QWidget *panel : {P1, P2})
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

    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->setTextVisible(false);

    auto *top = new QVBoxLayout(P1);
    top->setContentsMargins(24, 36, 24, 36);
    top->addWidget(resolutionNote);
    auto *bottom = new QVBoxLayout(P2);
    bottom->addWidget(loadingLabel);
    bottom->addWidget(Progress);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(P1);
    layout->addWidget(P2);

    setFixedSize(480, 240);
    QRect frame = rect();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void SplashForm::advanceSplashGauge()
{
    for (int step = 0; step < 20; ++step) {
        Progress->setValue(Progress->value() + 1);
        repaint();
    }
}

} // namespace velder
