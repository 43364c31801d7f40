// The year-end dialog "Year End Procedure": the new payroll's name, a
// blinking warning and "Proceed with Year End".  Always in English but for
// the empty-name message; the run is in year_end.h.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace velder {

class DataModule;
struct Session;

class YearEndDialog : public QDialog {
    Q_OBJECT
public:
    YearEndDialog(Session &session, DataModule &data, QWidget *parent = nullptr);

    QLabel *warningPanel;
    QLabel *instructionsLabel;
    QLabel *newNameLabel;
    QLineEdit *newNameEdit;
    QLabel *newNameNoteLabel;
    QLabel *currentNameLabel;
    QLineEdit *currentNameEdit;
    QLabel *currentNameNoteLabel;
    QLabel *startNoteLabel;
    QPushButton *proceedButton;
    QPushButton *cancelBtn;
    QLabel *filesInUseLabel;
    QPlainTextEdit *filesInUseMemo;
    QTimer *flashTimer;

    // Set by a run that passed the last warning: the payroll is to be closed.
    bool closePayroll = false;

private:
    void proceed();
    void flashWarning();

    Session &session_;
    DataModule &data_;
    bool red_ = true;
};

// The main window's "&Year End": shows the dialog modally and closes the
// payroll when a run passed the last warning.
void runYearEnd(Session &session, DataModule &data, const std::function<void()> &closePayroll,
                QWidget *parent);

} // namespace velder
