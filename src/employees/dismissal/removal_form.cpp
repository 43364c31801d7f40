// The removal window's controls over employee_removal.h.
#include "employees/dismissal/removal_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/dismissal/employee_removal.h"
#include "platform/i18n/texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

constexpr int RemovalBlinkMilliseconds = 400;

// The list's groups, item 0 to 7.
const struct {
    const char *afrikaans;
    const char *english;
} Groups[] = {
    {"Personeellêer", "Personal file"},
    {"Betaallêer", "Paysheets"},
    {"Verlof & Briewe", "Leave & Letters"},
    {"Rekeningleêr", "Accounts"},
    {"Waarskuwings  &  Aanprysings", "Warnings & Commendations"},
    {"Evaluerings", "Evaluations"},
    {"Betaalgeskiedenis", "Pay history"},
    {"Ontslag lêer", "Ontslag lêer"},
};

QLineEdit *readOnlyEdit(const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

RemovalForm::RemovalForm(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), data_(data), employeesOpen_(data.employees)
{
    const bool eng = session.english;
    const auto text = [eng](const char *afrikaans, const char *english) {
        return pick(eng, QString::fromUtf8(afrikaans), QString::fromUtf8(english));
    };
    setWindowTitle(text("Werknemer uitwis", "Remove employees"));
    Table &employee = data.employees;
    const bool any = !employee.isEmpty();
    employeeLabel = new QLabel(text("Werknemer", "Employee"), this);
    naamEdit = readOnlyEdit(any ? employee.field("Van & voorletters").asString() : QString(), this);
    nommerEdit = readOnlyEdit(any ? employee.field("Nommer").asString() : QString(), this);

    notForDismissalLabel =
        new QLabel(text("Moenie hierdie opsie gebruik om 'n persoon te ontslaan nie.",
                        "Do not use this option to dismiss an employee. See DISMISSAL PAGE."),
                   this);
    afterYearEndLabel = new QLabel(
        text("Hierdie opsie verwyder alle info van die betrokke persoon en behoort net gebruik te "
             "word na jaarafsluiting op die nuwe jaar se loonstelsel SLEGS indien die persoon nie "
             "meer indiens is nie.",
             "Remove employees after year end on the new year set for those who are not in "
             "service."),
        this);
    previousYearLabel = new QLabel(
        text("Die persoon se info moet dus nog beskikbaar wees op die vorige jaar se loonstelsel.",
             "Before removal , make sure the person's records is available on the previous year "
             "set."),
        this);
    registerNotIncludedLabel =
        new QLabel(QStringLiteral("Register en klokdetail nie hierbo ingesluit nie "
                                  "aangesien die leggers outomaties gereset word tydens "
                                  "download"),
                   this);

    for (QLabel *label :
         {notForDismissalLabel, afterYearEndLabel, previousYearLabel, registerNotIncludedLabel})
        label->setWordWrap(true);

    list = new QTreeWidget(this);
    list->setColumnCount(1);
    list->setHeaderLabels({text("Leêrs", "Files")});
    list->setRootIsDecorated(false);
    for (const auto &group : Groups) {
        auto *item = new QTreeWidgetItem(list, {text(group.afrikaans, group.english)});
        item->setCheckState(0, Qt::Checked);
    }
    list->setEnabled(false);

    warningPanel = new QLabel(text("WAARSKUWING", "WARNING"), this);
    warningPanel->setAlignment(Qt::AlignCenter);
    warningPanel->setAutoFillBackground(true);
    progressLabel = new QLabel(this);
    progressLabel->hide();
    okButton = new QPushButton(text("Verwyder", "Remove"), this);
    cancelButton = new QPushButton(text("Kanselleer", "Cancel"), this);

    auto *employeeRow = new QHBoxLayout;
    employeeRow->addWidget(employeeLabel);
    employeeRow->addWidget(naamEdit, 1);
    employeeRow->addWidget(nommerEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(progressLabel, 1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(employeeRow);
    layout->addWidget(warningPanel);
    for (QLabel *label : {notForDismissalLabel, afterYearEndLabel, previousYearLabel})
        layout->addWidget(label);
    layout->addWidget(list, 1);
    layout->addWidget(registerNotIncludedLabel);
    layout->addLayout(buttons);

    blinkTimer = new QTimer(this);
    blinkTimer->setInterval(RemovalBlinkMilliseconds);
    connect(blinkTimer, &QTimer::timeout, this, &RemovalForm::blink);
    blink();
    blinkTimer->start();
    connect(okButton, &QPushButton::clicked, this, &RemovalForm::removeShownEmployee);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// White on red, then red on white, and so on.
void RemovalForm::blink()
{
    const QColor red(Qt::red);
    const QColor white(Qt::white);
    QPalette palette = warningPanel->palette();
    palette.setColor(QPalette::Window, warningRed_ ? red : white);
    palette.setColor(QPalette::WindowText, warningRed_ ? white : red);
    warningPanel->setPalette(palette);
    warningRed_ = !warningRed_;
}

void RemovalForm::removeShownEmployee()
{
    progressLabel->show();
    const RemovalResult result = removeCurrentEmployee(data_, [this](const QString &step) {
        progressLabel->setText(step);
        progressLabel->repaint();
    });
    progressLabel->hide();
    if (result == RemovalResult::Removed)
        accept();
}

void runEmployeeRemoval(Session &session, DataModule &data, QWidget *parent)
{
    RemovalForm form(session, data, parent);
    form.exec();
}

} // namespace velder
