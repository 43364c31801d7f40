#include "payslips/reports/account_summary_form.h"

#include "platform/money/rounding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

AccountSummaryForm::AccountSummaryForm(DataModule &data, AccountSummaryChoice choice, AccountSummary summary,
                             ReportPreview preview, QWidget *parent)
    : QDialog(parent), data_(data), choice_(std::move(choice)), summary_(std::move(summary)),
      preview_(std::move(preview))
{
    setWindowTitle(QStringLiteral("Summary per account"));
    Label5 = new QLabel(choice_.heading, this);
    Edit1 = new QLineEdit(QStringLiteral("%1").arg(centsText(summary_.total), 13), this);
    Edit1->setReadOnly(true);
    SpeedButton1 = new QPushButton(QStringLiteral("Print"), this);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label5);
    layout->addWidget(Edit1);
    layout->addLayout(buttons);
    connect(SpeedButton1, &QPushButton::clicked, this, &AccountSummaryForm::SpeedButton1Click);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void AccountSummaryForm::SpeedButton1Click()
{
    preview_(accountSummaryReport(data_, choice_, summary_));
}

} // namespace velder
