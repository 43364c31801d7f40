// The work group and the employee range of the records dialog's leave prints.
#include "employees/personnel/leave_print_options_dialog.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/leave/leave_choices_gui.h"
#include "platform/forms/show_errors.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *pressed = new QPushButton(caption, parent);
    pressed->setObjectName(name);
    return pressed;
}

// The buttons under a window's rows; the first closes it with Accepted once
// the company record took what was typed.
void addButtons(QDialog *dialog, QVBoxLayout *layout, QPushButton *accept, QPushButton *cancel,
                Session &session, FieldEditors &company)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(accept);
    row->addWidget(cancel);
    layout->addLayout(row);
    QObject::connect(accept, &QPushButton::clicked, dialog, [dialog, &session, &company] {
        if (showingErrors(session.prompt, [&] { company.post(); }))
            dialog->accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

} // namespace

WorkgroupChoiceDialog::WorkgroupChoiceDialog(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), company_(data.company, session.prompt)
{
    setObjectName(QStringLiteral("FormWerkspan"));
    setWindowTitle(QStringLiteral("Opsies - Options"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select the desired workgroup"), this));
    werkspan = company_.comboBox(QStringLiteral("BWspan"), workgroupNames(data), this);
    werkspan->setObjectName(QStringLiteral("Werkspan"));
    layout->addWidget(werkspan);
    okBtn = button(QStringLiteral("OKBtn"), QStringLiteral("OK"), this);
    cancelBtn = button(QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), this);
    addButtons(this, layout, okBtn, cancelBtn, session_, company_);
    showingErrors(session_.prompt, [this] { company_.first(); });
}

QString WorkgroupChoiceDialog::workgroup() const
{
    return werkspan->currentText();
}

LeavePrintOptionsDialog::LeavePrintOptionsDialog(Session &session, DataModule &data,
                                                 QWidget *parent)
    : QDialog(parent), session_(session), company_(data.company, session.prompt)
{
    setObjectName(QStringLiteral("FormVerlofDet"));
    setWindowTitle(QStringLiteral("OPSIES VIR DIE UITDRUK VAN VERLOF DETAIL"));
    auto *layout = new QVBoxLayout(this);
    auto *rows = new QFormLayout;
    bKlok = company_.lineEdit(QStringLiteral("BKlok"), this);
    bKlok->setObjectName(QStringLiteral("BKlok"));
    eKlok = company_.lineEdit(QStringLiteral("EKlok"), this);
    eKlok->setObjectName(QStringLiteral("EKlok"));
    rows->addRow(QStringLiteral("Vanaf persoon"), bKlok);
    rows->addRow(QStringLiteral("tot persoon"), eKlok);
    layout->addLayout(rows);
    printButton = button(QStringLiteral("PrintButton"), QStringLiteral("Verlof detail"), this);
    cancelButton = button(QStringLiteral("CancelButton"), QStringLiteral("Kanselleer"), this);
    addButtons(this, layout, printButton, cancelButton, session_, company_);
    showingErrors(session_.prompt, [this] { company_.first(); });
}

} // namespace velder
