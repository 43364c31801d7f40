// The splash: two panels, their texts by language, and the gauge.
#include "shell/mainwindow/splash_form.h"

#include "shell/mainwindow/startup.h"

#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace velder {

// Builds a frameless window of 480 by 240 in the middle of the screen's available area, with a
// gauge from 0 to 100. The constructor does not show it: the caller does that, then calls
// advanceSplashGauge() as its work proceeds.
SplashForm::SplashForm(bool eng, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), titlePanel(new QWidget(this)),
      loadingPanel(new QWidget(this)), resolutionNote(new QLabel(titlePanel)),
      loadingLabel(new QLabel(loadingPanel)), progress(new QProgressBar(loadingPanel))
{
    // Only the panels show: the window around and between them is transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    // The style sheet below finds the panels by these names; a changed name loses its colours.
    titlePanel->setObjectName(QStringLiteral("titlePanel"));
    loadingPanel->setObjectName(QStringLiteral("loadingPanel"));
    for (QWidget *panel : {titlePanel, loadingPanel})
        panel->setAutoFillBackground(true);
    setStyleSheet(
        QStringLiteral("#titlePanel { background: #1f3a60; } #titlePanel QLabel { color: white; }"
                       "#loadingPanel { background: #e8edf3; }"));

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

    auto *top = new QVBoxLayout(titlePanel);
    top->setContentsMargins(24, 36, 24, 36);
    top->addWidget(resolutionNote);
    auto *bottom = new QVBoxLayout(loadingPanel);
    bottom->addWidget(loadingLabel);
    bottom->addWidget(progress);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(titlePanel);
    layout->addWidget(loadingPanel);

    setFixedSize(480, 240);
    // The size is fixed first, so rect() is final. On an available area of 1920 by 1040 at the
    // origin, the window's corner lands at (720, 400).
    QRect frame = rect();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void SplashForm::advanceSplashGauge()
{
    // Five calls fill the gauge; after that QProgressBar ignores values above its maximum.
    // repaint() draws each step at once, without waiting for the message loop.
    for (int step = 0; step < 20; ++step) {
        progress->setValue(progress->value() + 1);
        repaint();
    }
}

} // namespace velder
