// The restore's progress window "Wag asseblief...": the file and the payroll
// being handled, a bar and a running list.  The open-payroll dialog drives it.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace velder {

class BackupProgressForm : public QWidget {
    Q_OBJECT
public:
    explicit BackupProgressForm(QWidget *parent = nullptr);

    QLabel *leerLabel;
    QLabel *stelselLabel;
    QProgressBar *progress;
    QPlainTextEdit *logText;
};

} // namespace velder
