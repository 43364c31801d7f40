#include "payslips/reports/account_summary_form.h"

#include "platform/money/rounding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

AccountSummaryForm::AccountSummaryForm(DataModule &data, AccountSummaryChoice choice,
                                       AccountSummary summary, ReportPreview preview,
                                       QWidget *parent)
    : QDialog(parent), data_(data), choice_(std::move(choice)), summary_(std::move(summary)),
      preview_(std::move(preview))
{
    setWindowTitle(QStringLiteral("Summary per account"));
    headingLabel = new QLabel(choice_.heading, this);
    totalEdit = new QLineEdit(QStringLiteral("%1").arg(centsText(summary_.total), 13), this);
    totalEdit->setReadOnly(true);
    printButton = new QPushButton(QStringLiteral("Print"), this);
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(printButton);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel);
    layout->addWidget(totalEdit);
    layout->addLayout(buttons);
    connect(printButton, &QPushButton::clicked, this, &AccountSummaryForm::printSummary);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void AccountSummaryForm::printSummary()
{
    preview_(accountSummaryReport(data_, choice_, summary_));
}

} // namespace velder
