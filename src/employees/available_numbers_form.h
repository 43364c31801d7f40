// "Available Employee Numbers": asks how many free employee numbers to list
// and previews their report.  English only; the list is built in
// available_numbers.h.
#pragma once

#include "platform/report/report_preview_dialog.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velder {

class TFormdata;
struct Session;

class TFormAvailableNumbers : public QDialog {
    Q_OBJECT
public:
    // Orders Table12 by "SNumeries" until the window closes.  Without a
    // preview step the report shows in the report preview.
    TFormAvailableNumbers(Session &session, TFormdata &data, ReportPreview preview = {},
                          QWidget *parent = nullptr);

    void done(int result) override;

    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

private:
    void BitBtn1Click();

    Session &session_;
    TFormdata &data_;
    ReportPreview preview_;
};

// Shows the window modally, opening Table12 for it when it is closed; the
// employee form's report entry opens it.
void runAvailableNumbers(Session &session, TFormdata &data, QWidget *parent);

} // namespace velder
