// The eWallet sub-page.
#include "payslips/bankfiles/cards/ewallet_page_widget.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace velder {

// Builds the eWallet form and starts one of two writers, for the Pro file or for the payment file,
// from its buttons. Both buttons read the same boxes through boxes(), at the moment of the press,
// and each writer picks the file name and values it needs. The callbacks hold references to the
// session and the data module, which must outlive the page.
EWalletPageWidget::EWalletPageWidget(Session &session, DataModule &data,
                                     const RunOverPaySheet &moveSheet, QWidget *parent)
    : QWidget(parent)
{
    QFormLayout *form = addPageForm(this);
    payToCellphone = new QComboBox(this);
    payToCellphone->setObjectName(QStringLiteral("PayToCellphone"));
    // The list is not editable, so the value is one of these two, with "Y" chosen at first.
    // eWalletProLine writes the letter as it is and compares it with "Y" to set the card access,
    // so the texts must not be changed here alone.
    payToCellphone->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    form->addRow(QStringLiteral("Pay to Cellphone"), payToCellphone);
    pinMailerNumber = addBox(form, this, QStringLiteral("PinMailerNumber"),
                             QStringLiteral("Pin Mailer Number"), QStringLiteral("12345"));
    const QString csvNote = QStringLiteral("The file extention must be .csv");
    proFileName = addBox(form, this, QStringLiteral("ProFileName"), QStringLiteral("Pro File name"),
                         QStringLiteral("ProFile.csv"));
    form->addRow(new QLabel(csvNote, this));
    paymentFileName = addBox(form, this, QStringLiteral("PaymentFileName"),
                             QStringLiteral("Payment File name"), QStringLiteral("WagesJul14.csv"));
    form->addRow(new QLabel(csvNote, this));
    // Both references start empty and may stay so: the writers ask for a file name only, and an
    // empty reference leaves its field in the payment line empty.
    companyReference = addBox(form, this, QStringLiteral("CompanyReference"),
                              QStringLiteral("Company Reference"), {});
    recipientReference = addBox(form, this, QStringLiteral("RecipientReference"),
                                QStringLiteral("Recipient Reference"), {});
    subject = addBox(form, this, QStringLiteral("Subject"), QStringLiteral("Subject"), {});
    form->addRow(new QLabel(
        QStringLiteral("Pin number for cellphone = Bank Account number = card number"), this));
    createProFileButton = addStepButton(
        this, QStringLiteral("createProFileButton"), QStringLiteral("eWallet Create Pro File"),
        moveSheet, [this, &session, &data] { writeEWalletProFile(session, data, boxes()); });
    paymentFileButton = addStepButton(
        this, QStringLiteral("paymentFileButton"), QStringLiteral("Payment File"), moveSheet,
        [this, &session, &data] { writeEWalletPaymentFile(session, data, boxes()); });
    addButtonColumn(this, {createProFileButton, paymentFileButton});
}

EWalletBoxes EWalletPageWidget::boxes() const
{
    // The order is that of the fields in EWalletBoxes. All six are texts, so the compiler would
    // not notice if, say, the two file names changed places and each writer used the other's name.
    return {payToCellphone->currentText(), pinMailerNumber->text(),  proFileName->text(),
            paymentFileName->text(),       companyReference->text(), recipientReference->text()};
}

} // namespace velder
