// `EmailPayslipsForm`: the small form that turns the payslips of a range of
// employees into PDF files in "PDFPayslips" and, in e-mail mode, mails each
// file to its employee.  The range is the company record's `BKlok`..`EKlok`,
// chosen here among the pay-sheet rows; the run itself is pdf_payslips.h.
// After a run the outcome is said, the folder opens and the form closes.
#pragma once

#include "core/scoped_open.h"
#include "platform/forms/editors/field_editors_gui.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace velder {

class DocumentOpener;
class MailTransport;
class SecretStore;
class DataModule;
struct Session;

// The outside services a run uses.
struct PdfPayslipServices {
    MailTransport &transport;
    SecretStore &secrets;
    DocumentOpener &opener;
};

class EmailPayslipsForm : public QDialog {
    Q_OBJECT
public:
    // `email`: the pay sheet's mode flag `PaySheetForm.Email`.
    EmailPayslipsForm(Session &session, DataModule &data, const PdfPayslipServices &services,
                      bool email, QWidget *parent = nullptr);

    QLabel *fromLabel;
    QComboBox *firstEmployeeList; // BKlok
    QLabel *toLabel;
    QComboBox *lastEmployeeList; // EKlok
    QLabel *subjectLabel;
    QLineEdit *subjectEdit;
    QLabel *bodyLabel;
    QPlainTextEdit *bodyMemo;
    QLabel *loadingPanel; // "Loading"
    QTimer *loadingTimer;
    QPushButton *cancelButton; // Cancel
    QPushButton *sendButton;   // Send / Create

    // The "Loading" caption's next step.
    void animateLoading();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void shapeForMode();
    void sendOrCreate();
    void showLoading();
    void hideLoading();
    void showMailFields(bool shown);

    Session &session_;
    DataModule &data_;
    PdfPayslipServices services_;
    bool email_;
    ScopedOpen company_;
    ScopedOpen paySheet_;
    FieldEditors range_;
};

void runEMailPayslips(Session &session, DataModule &data, const PdfPayslipServices &services,
                      bool email, QWidget *parent);

} // namespace velder
