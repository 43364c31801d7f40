// The Bank Windhoek 2 sub-page.
#include "payslips/bankfiles/namibia/epac_xml_page_widget.h"

#include "core/session.h"
#include "payslips/bankfiles/namibia/bank_windhoek_file.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>

namespace velder {

// Builds the form of the EPAC XML payment file and ties most of its boxes to settings that the
// caller owns. The five text boxes receive addresses inside keys.bankWindhoekEdits and the list
// writes its index to keys.bankWindhoekBooking, so both must outlive the widget, as must the
// session and the data. The two dates start from the session's clock instead. A click reads all
// boxes through boxes() and passes them to writeEpacXmlFile.
EpacXmlPageWidget::EpacXmlPageWidget(Session &session, DataModule &data,
                                     const RunOverPaySheet &moveSheet, const BankPageKeys &keys,
                                     QWidget *parent)
    : QWidget(parent)
{
    QFormLayout *form = addPageForm(this);
    creationDate = addDateTimeBox(form, this, QStringLiteral("CreationDate"),
                                  QStringLiteral("Creation Date"), session.now());
    paymentDate = addDateBox(form, this, QStringLiteral("PaymentDate"),
                             QStringLiteral("Payment Date"), session.now().date());
    // The position in this array ties a box to its stored setting. If boxes change places on the
    // form, each must keep its index, or kept texts turn up under the wrong label.
    std::array<QString, 5> &kept = *keys.bankWindhoekEdits;
    fileName = addKeyBox(form, this, QStringLiteral("fileNameEdit"),
                         QStringLiteral("Filename : eg SalaryAug2019"), &kept[0]);
    sourceReference = addKeyBox(form, this, QStringLiteral("sourceReferenceEdit"),
                                QStringLiteral("Source Ref (TxId):"), &kept[1]);
    bicCode =
        addKeyBox(form, this, QStringLiteral("bicCodeEdit"), QStringLiteral("BIC Code:"), &kept[2]);
    employeeReference = addKeyBox(form, this, QStringLiteral("employeeReferenceEdit"),
                                  QStringLiteral("Employee Bank Ref:"), &kept[3]);
    ownReference = addKeyBox(form, this, QStringLiteral("ownReferenceEdit"),
                             QStringLiteral("Own Ref:"), &kept[4]);
    batchBooking = new QComboBox(this);
    batchBooking->setObjectName(QStringLiteral("batchBookingList"));
    batchBooking->addItems({QStringLiteral("Single"), QStringLiteral("Consolidated")});
    int *booking = keys.bankWindhoekBooking;
    // A stored index outside the list, such as 2 with two entries, becomes 0 ("Single") in the
    // setting as well. The entries must be added first, since count() sets the limit.
    if (*booking < 0 || *booking >= batchBooking->count())
        *booking = 0;
    batchBooking->setCurrentIndex(*booking);
    // Connected after the stored index is restored, so only later changes are written back. The
    // lambda copies the pointer, not the number.
    connect(batchBooking, &QComboBox::currentIndexChanged, this,
            [booking](int index) { *booking = index; });
    form->addRow(QStringLiteral("Btchbookg:"), batchBooking);
    createEpacFileButton = addStepButton(
        this, QStringLiteral("createEpacFileButton"), QStringLiteral("Create EPAC import file"),
        moveSheet, [this, &session, &data] { writeEpacXmlFile(session, data, boxes()); });
    addButtonColumn(this, {createEpacFileButton});
}

EpacXmlBoxes EpacXmlPageWidget::boxes() const
{
    // Filled by position, read row by row from left to right; the order must stay that of the
    // members of EpacXmlBoxes.
    return {creationDate->dateTime(), paymentDate->date(),
            fileName->text(),         sourceReference->text(),
            bicCode->text(),          employeeReference->text(),
            ownReference->text(),     batchBooking->currentIndex()};
}

} // namespace velder
