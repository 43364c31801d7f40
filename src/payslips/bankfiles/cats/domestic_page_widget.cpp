// The Standard Bank domestic sub-page.
#include "payslips/bankfiles/cats/domestic_page_widget.h"

#include "core/session.h"
#include "payslips/bankfiles/batch_description.h"
#include "payslips/bankfiles/cats/domestic_file.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// Lays out the domestic sub-page as a form of boxes beside one button, and turns the boxes into a
// DomesticBoxes value. A click hands moveSheet a task that reads the boxes and calls
// writeDomesticFile, whose totals come back through a callback into the transfer boxes. The page
// itself checks no input; that is left to DomesticBoxes::complete, which the writer consults.
QComboBox *list(QFormLayout *form, QWidget *parent, const QString &name, const QString &caption,
                const QStringList &items, int chosen)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    // Must follow addItems, since a combo box selects its first item when filled from empty; -1
    // then clears that selection.
    box->setCurrentIndex(chosen);
    form->addRow(caption, box);
    return box;
}

} // namespace

DomesticPageWidget::DomesticPageWidget(Session &session, DataModule &data,
                                       RunOverPaySheet moveSheet, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    auto *form = new QFormLayout;
    transferBoxes = addTransferBoxes(form, this, session.now().date(),
                                     currentBatchDescription(data, session.now().date()),
                                     QStringLiteral("Domestic.txt"));
    companyCode = addBox(form, this, QStringLiteral("CompanyCode"),
                         QStringLiteral("Company Code (Only 4 characters - compalsary)"),
                         QStringLiteral("ABCD"));
    entryClass =
        addBox(form, this, QStringLiteral("EntryClass"),
               QStringLiteral("Entry Class (Only 2 digits - compalsary)"), QStringLiteral("01"));
    batchNumber = addBox(form, this, QStringLiteral("BatchNumber"), QStringLiteral("Batch number"),
                         QStringLiteral("01"));
    // With -1 nothing is selected and currentText is empty, which DomesticBoxes::complete refuses,
    // so the person has to choose between a test and a live file.
    testOrLive = list(form, this, QStringLiteral("TestOrLive"), QStringLiteral("TEST / LIVE"),
                      {QStringLiteral("TEST"), QStringLiteral("LIVE")}, -1);
    paymentMethod = addBox(form, this, QStringLiteral("PaymentMethod"),
                           QStringLiteral("Payment method"), QStringLiteral("1"));
    // The first item is one space and not an empty text, because complete accepts only " " or "Y"
    // and the record field is one character wide.
    rtgsIndicator = list(form, this, QStringLiteral("RtgsIndicator"),
                         QStringLiteral("RTGS indicator (Y or Space)"),
                         {QStringLiteral(" "), QStringLiteral("Y")}, 0);
    accountType = addBox(form, this, QStringLiteral("AccountType"), QStringLiteral("Account Type"),
                         QStringLiteral("1"));
    layout->addLayout(form, 1);

    createDomesticFileButton = new QPushButton(QStringLiteral("Create Domestic file"), this);
    createDomesticFileButton->setObjectName(QStringLiteral("createDomesticFileButton"));
    // The session and data are captured by reference and must outlive the page, while moveSheet is
    // copied. The boxes are read when moveSheet runs the task, not when the page is built.
    connect(createDomesticFileButton, &QPushButton::clicked, this,
            [this, &session, &data, moveSheet] {
                moveSheet([&] {
                    writeDomesticFile(session, data, boxes(), [this](const PaymentBatch &batch) {
                        transferBoxes.showTotals(batch);
                    });
                });
            });
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(createDomesticFileButton);
    buttons->addStretch();
    layout->addLayout(buttons);
}

// The values are matched to the members of DomesticBoxes by order alone. All but the date are
// QString, so two swapped lines would still compile and put a value in the wrong field.
DomesticBoxes DomesticPageWidget::boxes() const
{
    return {transferBoxes.actionDateEdit->date(),
            transferBoxes.batchDescriptionEdit->text(),
            transferBoxes.employeeReferenceEdit->text(),
            transferBoxes.companyReferenceEdit->text(),
            transferBoxes.fileNameEdit->text(),
            companyCode->text(),
            entryClass->text(),
            batchNumber->text(),
            testOrLive->currentText(),
            paymentMethod->text(),
            rtgsIndicator->currentText(),
            accountType->text()};
}

} // namespace velder
