// The Bank Windhoek 2 sub-page.
#include "payslips/bankfiles/namibia/epac_xml_page_widget.h"

#include "core/session.h"
#include "payslips/bankfiles/namibia/bank_windhoek_file.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>

namespace velder {

EpacXmlPageWidget::EpacXmlPageWidget(Session &session, DataModule &data,
                                     const RunOverPaySheet &moveSheet, const BankPageKeys &keys,
                                     QWidget *parent)
    : QWidget(parent)
{
    QFormLayout *form = addPageForm(this);
    CreationDate = addDateTimeBox(form, this, QStringLiteral("CreationDate"),
                                  QStringLiteral("Creation Date"), session.now());
    PaymentDate = addDateBox(form, this, QStringLiteral("PaymentDate"),
                             QStringLiteral("Payment Date"), session.now().date());
    std::array<QString, 5> &kept = *keys.bankWindhoekEdits;
    FileName = addKeyBox(form, this, QStringLiteral("fileNameEdit"),
                         QStringLiteral("Filename : eg SalaryAug2019"), &kept[0]);
    SourceReference = addKeyBox(form, this, QStringLiteral("sourceReferenceEdit"),
                                QStringLiteral("Source Ref (TxId):"), &kept[1]);
    BicCode =
        addKeyBox(form, this, QStringLiteral("bicCodeEdit"), QStringLiteral("BIC Code:"), &kept[2]);
    EmployeeReference = addKeyBox(form, this, QStringLiteral("employeeReferenceEdit"),
                                  QStringLiteral("Employee Bank Ref:"), &kept[3]);
    OwnReference = addKeyBox(form, this, QStringLiteral("ownReferenceEdit"),
                             QStringLiteral("Own Ref:"), &kept[4]);
    BatchBooking = new QComboBox(this);
    BatchBooking->setObjectName(QStringLiteral("batchBookingList"));
    BatchBooking->addItems({QStringLiteral("Single"), QStringLiteral("Consolidated")});
    int *booking = keys.bankWindhoekBooking;
    if (*booking < 0 || *booking >= BatchBooking->count())
        *booking = 0;
    BatchBooking->setCurrentIndex(*booking);
    connect(BatchBooking, &QComboBox::currentIndexChanged, this,
            [booking](int index) { *booking = index; });
    form->addRow(QStringLiteral("Btchbookg:"), BatchBooking);
    createEpacFileButton = addStepButton(
        this, QStringLiteral("createEpacFileButton"), QStringLiteral("Create EPAC import file"),
        moveSheet, [this, &session, &data] { writeEpacXmlFile(session, data, boxes()); });
    addButtonColumn(this, {createEpacFileButton});
}

EpacXmlBoxes EpacXmlPageWidget::boxes() const
{
    return {CreationDate->dateTime(), PaymentDate->date(),
            FileName->text(),         SourceReference->text(),
            BicCode->text(),          EmployeeReference->text(),
            OwnReference->text(),     BatchBooking->currentIndex()};
}

} // namespace velder
