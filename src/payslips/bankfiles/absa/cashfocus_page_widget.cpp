// The ABSA Cashfocus sub-page.
#include "payslips/bankfiles/absa/cashfocus_page_widget.h"

#include "core/session.h"
#include "payslips/bankfiles/absa/cashfocus_file.h"
#include "platform/prompt/prompt.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

CashfocusPageWidget::CashfocusPageWidget(Session &session, DataModule &data,
                                         const RunOverPaySheet &moveSheet, const BankPageKeys &keys,
                                         QWidget *parent)
    : QWidget(parent), session_(session), data_(data)
{
    setToolTip(QStringLiteral("Elektroniese bank oorplasings via Cashfocus"));
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *form = new QFormLayout;
    description = addKeyBox(form, this, QStringLiteral("Description"),
                            QStringLiteral("Bankstaat beskrywing"), keys.bankStatement);
    fileName = addKeyBox(form, this, QStringLiteral("FileName"), QStringLiteral("L\u00EAer naam"),
                         keys.cashfocusFile);
    left->addLayout(form);
    memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo"));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(QFont(QStringLiteral("Courier New")));
    left->addWidget(memo, 1);
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("Progress"));
    progress->hide();
    left->addWidget(progress);
    layout->addLayout(left, 1);

    const auto writer = [this, &session, &data](AbsaFileKind kind) {
        return [this, &session, &data, kind] { writeAbsaFile(session, data, boxes(), kind); };
    };
    createCashfocusFileButton = addStepButton(this, QStringLiteral("createCashfocusFileButton"),
                                              QStringLiteral("Create Cashfocus file"), moveSheet,
                                              writer(AbsaFileKind::Cashfocus));
    businessIntegratorButton = addStepButton(this, QStringLiteral("businessIntegratorButton"),
                                             QStringLiteral("Business Integrator Online"),
                                             moveSheet, writer(AbsaFileKind::Integrator));
    checkAButton = addStepButton(this, QStringLiteral("checkAButton"), QStringLiteral("CheckA"),
                                 moveSheet, [this] { checkAll(); });
    checkAButton->setToolTip(QStringLiteral("Write to memo and not to file"));
    checkCButton = addStepButton(this, QStringLiteral("checkCButton"), QStringLiteral("CheckC"),
                                 moveSheet, [this] { checkCurrent(false); });
    checkCButton->setToolTip(QStringLiteral("Check current employee"));
    buttonX = addStepButton(this, QStringLiteral("ButtonX"), QStringLiteral("CheckD"), moveSheet,
                            [this] { checkCurrent(true); });
    auto *buttons = new QVBoxLayout;
    for (QPushButton *each :
         {createCashfocusFileButton, businessIntegratorButton, checkAButton, checkCButton, buttonX})
        buttons->addWidget(each);
    buttons->addStretch();
    layout->addLayout(buttons);
}

CashfocusBoxes CashfocusPageWidget::boxes() const
{
    return {description->text(), fileName->text()};
}

void CashfocusPageWidget::checkAll()
{
    memo->clear();
    progress->setRange(0, int(paySheetRowCount(data_)));
    progress->setValue(0);
    progress->show();
    for (const QString &line : cashfocusCheckAll(session_, data_, boxes()))
        memo->appendPlainText(line);
    progress->setValue(progress->maximum());
}

void CashfocusPageWidget::checkCurrent(bool marked)
{
    const QStringList lines = cashfocusCheckCurrent(session_, data_, boxes());
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (marked)
            session_.prompt.inform(CheckStepMarks.value(2 * index));
        memo->appendPlainText(lines[index]);
        if (marked)
            session_.prompt.inform(CheckStepMarks.value(2 * index + 1));
    }
}

} // namespace velder
