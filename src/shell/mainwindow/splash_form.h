// The splash window "SplashForm" that shows while the program starts.
//
// Only its two panels show: the top one with the program's name (or, in
// English, a hint on the screen size), the bottom one with the loading text
// and the gauge that start-up advances as it creates the long-lived forms.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace velder {

class SplashForm : public QWidget {
    Q_OBJECT
public:
    explicit SplashForm(bool eng, QWidget *parent = nullptr);

    // Moves the gauge on by 20 in single steps, repainting after each.
    void advanceSplashGauge();

    QWidget *titlePanel;
    QWidget *loadingPanel;
    QLabel *resolutionNote;
    QLabel *loadingLabel;
    QProgressBar *progress;
};

} // namespace velder
