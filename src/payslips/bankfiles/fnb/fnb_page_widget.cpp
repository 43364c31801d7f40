// The FNB sub-page.
#include "payslips/bankfiles/fnb/fnb_page_widget.h"

#include "payslips/bankfiles/fnb/fnb_file.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

// Lays out the boxes of the FNB files beside three buttons, one for each kind of file. A button's
// action gathers the boxes with boxes() and passes them to writeFnbFile, so the text standing
// there at that moment is what counts. The page does not judge the text itself; that is left to
// FnbBoxes::faults, which writeFnbFile asks before it goes on.
FnbPageWidget::FnbPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                             const BankPageKeys &keys, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    auto *form = new QFormLayout;
    userCode = addKeyBox(form, this, QStringLiteral("UserCode"),
                         QStringLiteral("Clients User Code (4 characters): "), keys.fnbClientCode);
    creationDate = addBox(form, this, QStringLiteral("CreationDate"),
                          QStringLiteral("Creation date (yymmdd) :"), {});
    firstActionDate = addBox(form, this, QStringLiteral("FirstActionDate"),
                             QStringLiteral("First action date (yymmdd) :"), {});
    lastActionDate = addBox(form, this, QStringLiteral("LastActionDate"),
                            QStringLiteral("Last action date (yymmdd) :"), {});
    generation =
        addBox(form, this, QStringLiteral("Generation"),
               QStringLiteral("Generation nr (0001 to 9999 or TEST) :"), QStringLiteral("0001"));
    // One box serves two rules in FnbBoxes::faults: exactly one digit for the ACB file and exactly
    // two for the others. "1" therefore passes only for ACB and "21" only for PACS and Enterprise.
    entryClass = addBox(form, this, QStringLiteral("EntryClass"),
                        QStringLiteral("AccountType / Entry class :\nOnly 2 characters for "
                                       "Enterprise, ie : 21\nOnly 1 Character for ACB Layout"),
                        QStringLiteral("1"));
    ownReference =
        addBox(form, this, QStringLiteral("OwnReference"), QStringLiteral("Own Reference :"), {});
    recipientReference = addBox(form, this, QStringLiteral("RecipientReference"),
                                QStringLiteral("Recipient Reference :"), {});
    typeOfService = new QComboBox(this);
    typeOfService->setObjectName(QStringLiteral("TypeOfService"));
    typeOfService->addItems(FnbServices);
    // Filling an empty combo box selects its first item. Clearing that keeps currentText() empty,
    // so a file that needs a service is refused until one is picked.
    typeOfService->setCurrentIndex(-1);
    form->addRow(QStringLiteral("Type of service :"), typeOfService);
    fileName = addBox(form, this, QStringLiteral("FileName"), QStringLiteral("File name :"),
                      QStringLiteral("FNB_salaries.txt"));
    layout->addLayout(form, 1);

    // Makes the action of one button. The kind is copied because the parameter is gone by the time
    // of a click, while session and data are held by reference and must outlive this page.
    const auto writer = [this, &session, &data](FnbFileKind kind) {
        return [this, &session, &data, kind] { writeFnbFile(session, data, boxes(), kind); };
    };
    pacsFileButton =
        addStepButton(this, QStringLiteral("pacsFileButton"),
                      QStringLiteral("Create FNB offline capture Import file  in PACS"), moveSheet,
                      writer(FnbFileKind::Pacs));
    enterpriseFileButton =
        addStepButton(this, QStringLiteral("enterpriseFileButton"),
                      QStringLiteral("Create FNB offline capture Import file - Enterprise"),
                      moveSheet, writer(FnbFileKind::Enterprise));
    acbFileButton = addStepButton(this, QStringLiteral("acbFileButton"),
                                  QStringLiteral("ACB File - Online Banking Enterprise"), moveSheet,
                                  writer(FnbFileKind::Acb));
    auto *buttons = new QVBoxLayout;
    for (QPushButton *each : {pacsFileButton, enterpriseFileButton, acbFileButton})
        buttons->addWidget(each);
    buttons->addStretch();
    layout->addLayout(buttons);
}

FnbBoxes FnbPageWidget::boxes() const
{
    // Filled by position, so the order must follow the fields of FnbBoxes. They are all strings,
    // and two swapped entries would compile and put a value in the wrong bank field.
    return {userCode->text(),       creationDate->text(),       firstActionDate->text(),
            lastActionDate->text(), generation->text(),         entryClass->text(),
            ownReference->text(),   recipientReference->text(), typeOfService->currentText(),
            fileName->text()};
}

} // namespace velder
