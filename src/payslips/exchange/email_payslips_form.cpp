// The PDF payslip form over pdf_payslips.h.
#include "payslips/exchange/email_payslips_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payslips/exchange/pdf_payslips.h"
#include "platform/forms/show_errors.h"
#include "platform/launcher/document_opener.h"
#include "platform/mail/mail_settings.h"
#include "platform/prompt/prompt.h"
#include "platform/report/positioned_layout_gui.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace velder {

namespace {

// The form's caption, client size and send button by mode.
struct FormShape {
    const char *caption;
    int height;
    int width;
    const char *button;
};

constexpr FormShape EmailShape{"Email PDF Payslips", 268, 507, "Send"};
constexpr FormShape CreateShape{"Create PDF Payslips", 132, 316, "Create"};

// The pay-sheet rows as "Nommer;Naam" keyed by number.
QList<FieldEditors::LookupItem> paySheetRows(Table &paySheet)
{
    QList<FieldEditors::LookupItem> rows;
    for (paySheet.first(); !paySheet.eof(); paySheet.next()) {
        const QString number = paySheet.field("Nommer").asString();
        rows.append({number, number + u';' + paySheet.field("Naam").asString()});
    }
    paySheet.first();
    return rows;
}

QComboBox *rangeList(FieldEditors &range, const char *field,
                     const QList<FieldEditors::LookupItem> &rows, QWidget *parent)
{
    QComboBox *list = range.lookupList(QString::fromLatin1(field), rows, parent);
    list->setMaxVisibleItems(12);
    list->view()->setMinimumWidth(400);
    return list;
}

} // namespace

EmailPayslipsForm::EmailPayslipsForm(Session &session, DataModule &data,
                                     const PdfPayslipServices &services, bool email,
                                     QWidget *parent)
    : QDialog(parent), session_(session), data_(data), services_(services), email_(email),
      company_(data.company), paySheet_(data.paySheet), range_(data.company, session.prompt)
{
    setObjectName(QStringLiteral("EMailPayslips"));
    data_.company.first();
    const QList<FieldEditors::LookupItem> rows = paySheetRows(data_.paySheet);
    fromLabel = new QLabel(QStringLiteral("From Employee :"), this);
    firstEmployeeList = rangeList(range_, "BKlok", rows, this);
    toLabel = new QLabel(QStringLiteral("To Employee :"), this);
    lastEmployeeList = rangeList(range_, "EKlok", rows, this);
    subjectLabel = new QLabel(QStringLiteral("EMail Subject :"), this);
    subjectEdit = new QLineEdit(this);
    bodyLabel = new QLabel(QStringLiteral("EMail Body :"), this);
    bodyMemo = new QPlainTextEdit(this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    sendButton = new QPushButton(this);
    loadingPanel = new QLabel(QStringLiteral("Loading"), this);
    loadingPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    loadingPanel->setLineWidth(5);
    loadingPanel->setAlignment(Qt::AlignCenter);
    loadingPanel->hide();
    loadingTimer = new QTimer(this);
    loadingTimer->setInterval(1000);
    range_.read();

    auto *grid = new QGridLayout(this);
    grid->addWidget(fromLabel, 0, 0);
    grid->addWidget(firstEmployeeList, 0, 1);
    grid->addWidget(toLabel, 1, 0);
    grid->addWidget(lastEmployeeList, 1, 1);
    grid->addWidget(subjectLabel, 2, 0);
    grid->addWidget(subjectEdit, 2, 1);
    grid->addWidget(bodyLabel, 3, 0, Qt::AlignTop);
    grid->addWidget(bodyMemo, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(sendButton);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setRowStretch(3, 1);

    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(sendButton, &QPushButton::clicked, this, &EmailPayslipsForm::sendOrCreate);
    connect(loadingTimer, &QTimer::timeout, this, &EmailPayslipsForm::animateLoading);
    shapeForMode();
}

void EmailPayslipsForm::shapeForMode()
{
    const FormShape &shape = email_ ? EmailShape : CreateShape;
    setWindowTitle(QString::fromLatin1(shape.caption));
    setFixedSize(shape.width, shape.height);
    sendButton->setText(QString::fromLatin1(shape.button));
    showMailFields(email_);
}

void EmailPayslipsForm::showMailFields(bool shown)
{
    for (QWidget *field :
         {static_cast<QWidget *>(subjectLabel), static_cast<QWidget *>(subjectEdit),
          static_cast<QWidget *>(bodyLabel), static_cast<QWidget *>(bodyMemo)})
        field->setVisible(shown);
}

void EmailPayslipsForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    loadingPanel->setGeometry(rect());
}

void EmailPayslipsForm::animateLoading()
{
    static const std::pair<const char *, const char *> Steps[] = {{"Loading", "Loading."},
                                                                  {"Loading.", "Loading.."},
                                                                  {"Loading..", "Loading..."},
                                                                  {"Loading...", "Loading"}};
    for (const auto &[from, to] : Steps)
        if (loadingPanel->text() == QLatin1String(from)) {
            loadingPanel->setText(QString::fromLatin1(to));
            return;
        }
}

void EmailPayslipsForm::showLoading()
{
    loadingPanel->raise();
    fromLabel->hide();
    toLabel->hide();
    loadingPanel->show();
    loadingTimer->start();
}

void EmailPayslipsForm::hideLoading()
{
    loadingPanel->lower();
    fromLabel->show();
    toLabel->show();
    loadingPanel->hide();
    loadingTimer->stop();
}

void EmailPayslipsForm::sendOrCreate()
{
    const MailSettings settings(session_.programFolder, services_.secrets);
    PdfPayslipRun run(session_, data_, services_.transport, settings, writePositionedPdf);
    const PdfPayslipJob job{email_, subjectEdit->text(), bodyMemo->toPlainText()};
    if (!showingErrors(session_.prompt, [this] { range_.post(); }) || !run.mailReady(job))
        return;
    if (email_) {
        subjectLabel->hide();
        bodyLabel->hide();
    }
    showLoading();
    PdfPayslipOutcome outcome;
    const bool ran = showingErrors(session_.prompt, [&] { outcome = run.runPayslips(job); });
    hideLoading();
    if (email_) {
        subjectLabel->show();
        bodyLabel->show();
    }
    if (!ran)
        return;
    session_.prompt.inform(outcomeText(job, outcome));
    services_.opener.open(outcome.folder);
    accept();
}

void runEMailPayslips(Session &session, DataModule &data, const PdfPayslipServices &services,
                      bool email, QWidget *parent)
{
    EmailPayslipsForm form(session, data, services, email, parent);
    form.exec();
}

} // namespace velder
