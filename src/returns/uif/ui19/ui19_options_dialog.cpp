// The UI-19 options dialog's controls.
#include "returns/uif/ui19/ui19_options_dialog.h"

#include "core/session.h"
#include "payrolls/month_map_rows.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "returns/uif/ui19/employer_id_file.h"
#include "returns/uif/ui19/ui19_options.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// Builds the print options form, fills the employer fields from the payroll folder, and keeps what
// was typed only once the checks pass. The month list's pointer doubles as the flag for whether a
// month is asked: it stays null for the work schedules, and the layout, the reading of the fields
// and the checks follow it. Both ways out, printing and cancelling, end in done(), which writes
// the employer fields back.
QLineEdit *optionsEdit(const char *name, const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QPushButton *optionsButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    // A QPushButton inside a QDialog is an auto-default button unless told otherwise, so Enter in
    // one of the line edits would press Cancel or Print.
    pushButton->setAutoDefault(false);
    return pushButton;
}

} // namespace

Ui19OptionsDialog::Ui19OptionsDialog(Session &session, QWidget *parent)
    : Ui19OptionsDialog(session, true, parent)
{}

Ui19OptionsDialog::Ui19OptionsDialog(Session &session, bool monthAsked, QWidget *parent)
    : QDialog(parent), session_(session)
{
    setObjectName(monthAsked ? QStringLiteral("FormUI19Options") : QStringLiteral("FormWorkSched"));
    setWindowTitle(monthAsked ? QStringLiteral("UI19 Options") : QStringLiteral("Options"));
    const EmployerIdentity employer = readEmployerIdentity(session.payrollFolder);

    if (monthAsked) {
        monthCombo = new QComboBox(this);
        monthCombo->setObjectName(QStringLiteral("monthCombo"));
        monthCombo->addItems(monthMapMonths());
        monthCombo->setMaxVisibleItems(12);
        // Adding items to an empty combo box selects the first one. Clearing the selection makes
        // the person choose a month, and lets print() tell that none was chosen.
        monthCombo->setCurrentIndex(-1);
    }
    fromEmployeeEdit = optionsEdit("fromEmployeeEdit", QStringLiteral("1"), this);
    toEmployeeEdit = optionsEdit("toEmployeeEdit", QStringLiteral("9999"), this);
    employerIdEdit = optionsEdit("employerIdEdit", employer.id, this);
    employerNameEdit = optionsEdit("employerNameEdit", employer.name, this);
    cancelButton = optionsButton(QStringLiteral("Cancel"), "cancelButton", this);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    printButton = optionsButton(QStringLiteral("Print"), "printButton", this);
    connect(printButton, &QPushButton::clicked, this, &Ui19OptionsDialog::print);

    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    if (monthCombo)
        fields->addRow(QStringLiteral("Desired Month :"), monthCombo);
    fields->addRow(QStringLiteral("From Employee :"), fromEmployeeEdit);
    fields->addRow(QStringLiteral("To Employee :"), toEmployeeEdit);
    fields->addRow(QStringLiteral("Employer ID Nr :"), employerIdEdit);
    fields->addRow(QStringLiteral("Employer Initials and Surname :"), employerNameEdit);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    buttons->addWidget(printButton);
    layout->addLayout(buttons);
}

void Ui19OptionsDialog::print()
{
    // The fields are passed in the order Ui19Options declares them. An unselected month becomes an
    // empty string, which is what the month check looks for.
    const Ui19Options typed{
        !monthCombo || monthCombo->currentIndex() < 0 ? QString() : monthCombo->currentText(),
        fromEmployeeEdit->text(), toEmployeeEdit->text(), employerIdEdit->text(),
        employerNameEdit->text()};
    if (const std::optional<QString> fault = ui19OptionsFault(typed, monthCombo != nullptr)) {
        session_.prompt.warn(*fault);
        // The dialog stays open with the typed text intact and options_ still empty, so the person
        // can correct the field and print again.
        return;
    }
    // Stored before accept(), so that the options are there for the caller as soon as the dialog
    // has closed.
    options_ = typed;
    accept();
}

WorkScheduleOptionsDialog::WorkScheduleOptionsDialog(Session &session, QWidget *parent)
    : Ui19OptionsDialog(session, false, parent)
{}

// FormClose: the employer fields are kept however the dialog closes.
void Ui19OptionsDialog::done(int result)
{
    // The flag is set before the write, so a second call of done() does not write the employer
    // fields again, even if the first write failed.
    if (!closed_) {
        closed_ = true;
        showingErrors(session_.prompt, [this] {
            writeEmployerIdentity(session_.payrollFolder,
                                  {employerIdEdit->text(), employerNameEdit->text()});
        });
    }
    QDialog::done(result);
}

} // namespace velder
