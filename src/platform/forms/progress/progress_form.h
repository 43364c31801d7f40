// The shared progress window "Status" that long steps show while they work.
//
// It does no work of its own: its user sets the bar's maximum, steps it once
// per item, may change the label, keeps the window painted by pumping events
// and deletes it when done.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace velder {

// Makes `window` a tool window without a close button, centres it on its
// screen and shows it; the progress windows all look this way.
void showAsStatusWindow(QWidget &window);

class ProgressForm : public QWidget {
    Q_OBJECT
public:
    explicit ProgressForm(QWidget *parent = nullptr);

    // Advances the bar by its step of one.
    void stepIt();

    QLabel *statusLabel;
    QProgressBar *progress;
};

} // namespace velder
