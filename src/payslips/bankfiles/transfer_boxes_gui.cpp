// The boxes the bank sub-pages share.
#include "payslips/bankfiles/transfer_boxes_gui.h"

#include "payslips/bankfiles/field_formatters.h"
#include "payslips/bankfiles/payment_file_writer.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

QLineEdit *readOnlyBox(QFormLayout *form, QWidget *parent, const QString &name,
                       const QString &caption)
{
    QLineEdit *edit = addBox(form, parent, name, caption, {});
    edit->setReadOnly(true);
    return edit;
}

} // namespace

QLineEdit *addBox(QFormLayout *form, QWidget *parent, const QString &name, const QString &caption,
                  const QString &text)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    form->addRow(caption, edit);
    return edit;
}

QLineEdit *addKeyBox(QFormLayout *form, QWidget *parent, const QString &name,
                     const QString &caption, QString *setting)
{
    QLineEdit *edit = addBox(form, parent, name, caption, *setting);
    QObject::connect(edit, &QLineEdit::textChanged, parent,
                     [setting](const QString &text) { *setting = text; });
    return edit;
}

QDateEdit *addDateBox(QFormLayout *form, QWidget *parent, const QString &name,
                      const QString &caption, QDate date)
{
    auto *box = new QDateEdit(date, parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    form->addRow(caption, box);
    return box;
}

QDateTimeEdit *addDateTimeBox(QFormLayout *form, QWidget *parent, const QString &name,
                              const QString &caption, const QDateTime &moment)
{
    auto *box = new QDateTimeEdit(moment, parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    form->addRow(caption, box);
    return box;
}

QFormLayout *addPageForm(QWidget *page)
{
    auto *layout = new QHBoxLayout(page);
    auto *form = new QFormLayout;
    layout->addLayout(form, 1);
    return form;
}

void addButtonColumn(QWidget *page, const QList<QPushButton *> &buttons)
{
    auto *column = new QVBoxLayout;
    for (QPushButton *each : buttons)
        column->addWidget(each);
    column->addStretch();
    static_cast<QHBoxLayout *>(page->layout())->addLayout(column);
}

QPushButton *addStepButton(QWidget *parent, const QString &name, const QString &caption,
                           const std::function<void(const std::function<void()> &)> &moveSheet,
                           const std::function<void()> &step)
{
    auto *pressed = new QPushButton(caption, parent);
    pressed->setObjectName(name);
    QObject::connect(pressed, &QPushButton::clicked, parent,
                     [moveSheet, step] { moveSheet(step); });
    return pressed;
}

void TransferBoxes::showTotals(const PaymentBatch &batch) const
{
    transactionCountEdit->setText(QString::number(batch.count()));
    amountInCentsEdit->setText(amountCentsText(batch.total()));
}

TransferBoxes addTransferBoxes(QFormLayout *form, QWidget *parent, QDate actionDate,
                               const QString &batchDescription, const QString &fileName)
{
    return {addDateBox(form, parent, QStringLiteral("ActionDate"), QStringLiteral("Action date"),
                       actionDate),
            addBox(form, parent, QStringLiteral("BatchDescription"),
                   QStringLiteral("Batch description"), batchDescription),
            addBox(form, parent, QStringLiteral("EmployeeReference"),
                   QStringLiteral("Employee Statement reference"), QStringLiteral("Salary / Wage")),
            addBox(form, parent, QStringLiteral("CompanyReference"),
                   QStringLiteral("Company Statement Reference"), {}),
            addBox(form, parent, QStringLiteral("FileName"), QStringLiteral("File name"), fileName),
            readOnlyBox(form, parent, QStringLiteral("TransactionCount"),
                        QStringLiteral("Number of transactions")),
            readOnlyBox(form, parent, QStringLiteral("AmountInCents"),
                        QStringLiteral("Amount in cent"))};
}

} // namespace velder
