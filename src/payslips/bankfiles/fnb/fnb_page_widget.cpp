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

FnbPageWidget::FnbPageWidget(Session &session, DataModule &data, const RunOverPaySheet &moveSheet,
                             const BankPageKeys &keys, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    auto *form = new QFormLayout;
    UserCode = addKeyBox(form, this, QStringLiteral("UserCode"),
                         QStringLiteral("Clients User Code (4 characters): "), keys.fnbClientCode);
    CreationDate = addBox(form, this, QStringLiteral("CreationDate"),
                          QStringLiteral("Creation date (yymmdd) :"), {});
    FirstActionDate = addBox(form, this, QStringLiteral("FirstActionDate"),
                             QStringLiteral("First action date (yymmdd) :"), {});
    LastActionDate = addBox(form, this, QStringLiteral("LastActionDate"),
                            QStringLiteral("Last action date (yymmdd) :"), {});
    Generation =
        addBox(form, this, QStringLiteral("Generation"),
               QStringLiteral("Generation nr (0001 to 9999 or TEST) :"), QStringLiteral("0001"));
    EntryClass = addBox(form, this, QStringLiteral("EntryClass"),
                        QStringLiteral("AccountType / Entry class :\nOnly 2 characters for "
                                       "Enterprise, ie : 21\nOnly 1 Character for ACB Layout"),
                        QStringLiteral("1"));
    OwnReference =
        addBox(form, this, QStringLiteral("OwnReference"), QStringLiteral("Own Reference :"), {});
    RecipientReference = addBox(form, this, QStringLiteral("RecipientReference"),
                                QStringLiteral("Recipient Reference :"), {});
    TypeOfService = new QComboBox(this);
    TypeOfService->setObjectName(QStringLiteral("TypeOfService"));
    TypeOfService->addItems(FnbServices);
    TypeOfService->setCurrentIndex(-1);
    form->addRow(QStringLiteral("Type of service :"), TypeOfService);
    FileName = addBox(form, this, QStringLiteral("FileName"), QStringLiteral("File name :"),
                      QStringLiteral("FNB_salaries.txt"));
    layout->addLayout(form, 1);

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
    return {UserCode->text(),       CreationDate->text(),       FirstActionDate->text(),
            LastActionDate->text(), Generation->text(),         EntryClass->text(),
            OwnReference->text(),   RecipientReference->text(), TypeOfService->currentText(),
            FileName->text()};
}

} // namespace velder
