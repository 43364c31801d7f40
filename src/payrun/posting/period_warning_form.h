// The warning PeriodWarningForm ("Waarskuwing") shown before a period is
// posted: what the posting does, the period, the pay sheets that will not be
// paid and a blinking banner.  It has no close box: it ends through
// "Gaan Voort" (accepted) or "Kanselleer".
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace velder {

struct PeriodWarning;

class PeriodWarningForm : public QDialog {
public:
    PeriodWarningForm(const PeriodWarning &warning, bool eng, QWidget *parent = nullptr);

    QLabel *explanationLabel;
    QLabel *bannerLabel;
    QLineEdit *periodNumber;
    QLineEdit *beginDate;
    QLineEdit *endDate;
    QPlainTextEdit *unpaidPaySheets;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QTimer *blinkTimer;

    // Whether the banner shows red on white now, else white on red.
    bool bannerIsWhite() const { return white_; }
    void blinkBanner();

private:
    void paintBanner();

    bool white_ = true;
};

} // namespace velder
