// The UI-19 options dialog's controls.
#include "returns/uif/ui19_options_dialog.h"

#include "core/session.h"
#include "payrolls/month_map_rows.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "returns/uif/employer_id_file.h"
#include "returns/uif/ui19_options.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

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
    const EmployerIdentity employer = readEmployerIdentity(session.PayrollFolder);

    if (monthAsked) {
        ComboBox1 = new QComboBox(this);
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        ComboBox1->addItems(monthMapMonths());
        ComboBox1->setMaxVisibleItems(12);
        ComboBox1->setCurrentIndex(-1);
    }
    Edit1 = optionsEdit("Edit1", QStringLiteral("1"), this);
    Edit2 = optionsEdit("Edit2", QStringLiteral("9999"), this);
    Edit3 = optionsEdit("Edit3", employer.id, this);
    Edit4 = optionsEdit("Edit4", employer.name, this);
    SpeedButton1 = optionsButton(QStringLiteral("Cancel"), "SpeedButton1", this);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::reject);
    SpeedButton2 = optionsButton(QStringLiteral("Print"), "SpeedButton2", this);
    connect(SpeedButton2, &QPushButton::clicked, this, &Ui19OptionsDialog::SpeedButton2Click);

    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    if (ComboBox1)
        fields->addRow(QStringLiteral("Desired Month :"), ComboBox1);
    fields->addRow(QStringLiteral("From Employee :"), Edit1);
    fields->addRow(QStringLiteral("To Employee :"), Edit2);
    fields->addRow(QStringLiteral("Employer ID Nr :"), Edit3);
    fields->addRow(QStringLiteral("Employer Initials and Surname :"), Edit4);
    layout->addLayout(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    layout->addLayout(buttons);
}

void Ui19OptionsDialog::SpeedButton2Click()
{
    const Ui19Options typed{!ComboBox1 || ComboBox1->currentIndex() < 0 ? QString()
                                                                        : ComboBox1->currentText(),
                            Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text()};
    if (const std::optional<QString> fault = ui19OptionsFault(typed, ComboBox1 != nullptr)) {
        session_.prompt.warn(*fault);
        return;
    }
    options_ = typed;
    accept();
}

WorkScheduleOptionsDialog::WorkScheduleOptionsDialog(Session &session, QWidget *parent)
    : Ui19OptionsDialog(session, false, parent)
{}

// FormClose: the employer fields are kept however the dialog closes.
void Ui19OptionsDialog::done(int result)
{
    if (!closed_) {
        closed_ = true;
        showingErrors(session_.prompt, [this] {
            writeEmployerIdentity(session_.PayrollFolder, {Edit3->text(), Edit4->text()});
        });
    }
    QDialog::done(result);
}

} // namespace velder
