// The attendance registers' window.
#include "attendance/reports/attendance_registers_dialog.h"

#include "attendance/reports/period_register_workbook.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/forms/show_errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace velder {

namespace {

QDateEdit *alternativeDatePicker(const SystemFormats &formats, QWidget *parent)
{
    auto *picker = new QDateEdit(QDate::currentDate(), parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(formats.shortDate);
    picker->setEnabled(false);
    return picker;
}

QStringList workgroupNames(Table &workgroups)
{
    QStringList names;
    for (const QVariantList &row : workgroups.valuesOfRows({QStringLiteral("Werkspan")}))
        names.append(row[0].toString());
    return names;
}

} // namespace

AttendanceRegistersDialog::AttendanceRegistersDialog(Session &session, DataModule &data,
                                                     DocumentOpener &opener, ReportPreview preview,
                                                     QWidget *parent, const SystemFormats &formats)
    : QDialog(parent), session_(session), data_(data), opener_(opener),
      preview_(std::move(preview)), formats_(formats), company_(data.company),
      workgroups_(data.workgroups), paySheet_(data.paySheet), periods_(data.periods),
      companyFields_(data.company, session.prompt)
{
    if (!preview_)
        preview_ = [this](const Report &report) { previewReport(report, session_.prompt, this); };
    setWindowTitle(QStringLiteral("Bywoningsregisters"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildDays());
    layout->addWidget(buildDates());
    layout->addWidget(buildOptions());
    auto *groups = new QHBoxLayout;
    groups->addWidget(buildRegisterButtons());
    groups->addWidget(buildNameListButtons());
    layout->addLayout(groups);
    doneButton = new QPushButton(QStringLiteral("Done"), this);
    layout->addWidget(doneButton, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(doneButton, &QPushButton::clicked, this, &AttendanceRegistersDialog::saveAndClose);
    showSettings(openPrintedRegisterSettings(session.payrollFolder));
}

QWidget *AttendanceRegistersDialog::buildDays()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int day = 0; day < 7; ++day) {
        auto *edit = new QLineEdit(box);
        auto *field = new QFormLayout;
        field->addRow(QStringLiteral("Day %1").arg(day + 1), edit);
        grid->addLayout(field, day / 4, day % 4);
        dayEdits.append(edit);
    }
    return box;
}

QWidget *AttendanceRegistersDialog::buildDates()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    dateFrom = alternativeDatePicker(formats_, box);
    dateTo = alternativeDatePicker(formats_, box);
    alternativeDates = new QCheckBox(QStringLiteral("Alternative Dates"), box);
    auto *dates = new QFormLayout;
    dates->addRow(QStringLiteral("Date: From"), dateFrom);
    dates->addRow(QStringLiteral("To"), dateTo);
    row->addLayout(dates);
    row->addWidget(alternativeDates);
    connect(alternativeDates, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) {
            dateFrom->setDate(session_.now().date());
            dateTo->setDate(session_.now().date());
        }
        dateFrom->setEnabled(ticked);
        dateTo->setEnabled(ticked);
    });
    return box;
}

QWidget *AttendanceRegistersDialog::buildOptions()
{
    auto *box = new QGroupBox(QStringLiteral(" Options"), this);
    everyoneOption = new QRadioButton(QStringLiteral("Everyone"), box);
    workgroupOption = new QRadioButton(QStringLiteral("Per Workgroup"), box);
    groupOption = new QRadioButton(QStringLiteral("Per Group"), box);
    everyoneOption->setChecked(true);
    workgroupList =
        companyFields_.comboBox(QStringLiteral("BWspan"), workgroupNames(data_.workgroups), box);
    groupEdit = new QLineEdit(box);
    auto *grid = new QGridLayout(box);
    grid->addWidget(everyoneOption, 0, 0);
    grid->addWidget(workgroupOption, 1, 0);
    grid->addWidget(groupOption, 2, 0);
    auto *choices = new QFormLayout;
    choices->addRow(QStringLiteral("Workgroup"), workgroupList);
    choices->addRow(QStringLiteral("Group"), groupEdit);
    grid->addLayout(choices, 0, 1, 3, 1);
    companyFields_.first();
    connect(workgroupList, &QComboBox::activated, this,
            [this] { showingErrors(session_.prompt, [this] { postWorkgroup(); }); });
    return box;
}

QWidget *AttendanceRegistersDialog::buildRegisterButtons()
{
    auto *box = new QGroupBox(QStringLiteral("Attendance register"), this);
    weeklyButton = new QPushButton(QStringLiteral("Weekly"), box);
    twoWeeklyButton = new QPushButton(QStringLiteral("Two Weekly"), box);
    monthlyButton = new QPushButton(QStringLiteral("Monthly"), box);
    periodButton = new QPushButton(QStringLiteral("Period"), box);
    timeWorkedEdit = new QLineEdit(box);
    timeOffEdit = new QLineEdit(box);
    auto *layout = new QVBoxLayout(box);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {weeklyButton, twoWeeklyButton, monthlyButton, periodButton})
        buttons->addWidget(button);
    auto *times = new QFormLayout;
    times->addRow(QStringLiteral("Time Worked:"), timeWorkedEdit);
    times->addRow(QStringLiteral("Time off:"), timeOffEdit);
    layout->addLayout(buttons);
    layout->addLayout(times);
    connect(weeklyButton, &QPushButton::clicked, this, [this] { print(RegisterFamily::Weekly); });
    connect(twoWeeklyButton, &QPushButton::clicked, this,
            [this] { print(RegisterFamily::TwoWeekly); });
    connect(monthlyButton, &QPushButton::clicked, this, [this] { print(RegisterFamily::Monthly); });
    connect(periodButton, &QPushButton::clicked, this, &AttendanceRegistersDialog::writePeriod);
    return box;
}

QWidget *AttendanceRegistersDialog::buildNameListButtons()
{
    auto *box = new QGroupBox(QStringLiteral("Name list"), this);
    nameListButton = new QPushButton(QStringLiteral("Name list"), box);
    withCommentsButton = new QPushButton(QStringLiteral("Register with Comments"), box);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(nameListButton);
    layout->addWidget(withCommentsButton);
    connect(nameListButton, &QPushButton::clicked, this,
            [this] { print(RegisterFamily::NameList); });
    connect(withCommentsButton, &QPushButton::clicked, this,
            [this] { print(RegisterFamily::WithComments); });
    return box;
}

void AttendanceRegistersDialog::showSettings(const PrintedRegisterSettings &settings)
{
    for (int day = 0; day < dayEdits.size(); ++day)
        dayEdits[day]->setText(settings.days.value(day));
    timeWorkedEdit->setText(settings.timeWorked);
    timeOffEdit->setText(settings.timeOff);
}

PrintedRegisterSettings AttendanceRegistersDialog::typedSettings() const
{
    PrintedRegisterSettings settings;
    for (const QLineEdit *edit : dayEdits)
        settings.days.append(edit->text());
    settings.timeWorked = timeWorkedEdit->text();
    settings.timeOff = timeOffEdit->text();
    return settings;
}

RegisterWindowState AttendanceRegistersDialog::state() const
{
    RegisterWindowState window;
    window.settings = typedSettings();
    if (alternativeDates->isChecked())
        window.alternative = RegisterDates{dateFrom->date(), dateTo->date()};
    window.firstPicker = dateFrom->date();
    window.selection = workgroupOption->isChecked() ? RegisterSelection::PerWorkgroup
                       : groupOption->isChecked()   ? RegisterSelection::PerGroup
                                                    : RegisterSelection::Everyone;
    window.group = groupEdit->text();
    return window;
}

void AttendanceRegistersDialog::postWorkgroup()
{
    if (companyFields_.modified())
        companyFields_.post();
}

void AttendanceRegistersDialog::print(RegisterFamily family)
{
    std::optional<Report> report;
    showingErrors(session_.prompt, [&] {
        postWorkgroup();
        report = registerToPrint(family, state(), readRegisterSources(session_, data_),
                                 session_.prompt, formats_);
    });
    if (report)
        preview_(*report);
}

void AttendanceRegistersDialog::writePeriod()
{
    showingErrors(session_.prompt, [this] {
        const WaitCursor busy;
        postWorkgroup();
        const RegisterWindowState window = state();
        const RegisterSources sources = readRegisterSources(session_, data_);
        const ExportWorkbook book = periodRegisterWorkbook(
            registerDates(window.alternative, sources.period), sources, window.settings, formats_);
        saveAndOpen(book, session_.payrollFolder, opener_);
    });
}

void AttendanceRegistersDialog::saveAndClose()
{
    if (showingErrors(session_.prompt, [this] {
            savePrintedRegisterSettings(session_.payrollFolder, typedSettings());
        }))
        accept();
}

void runAttendanceRegisters(Session &session, DataModule &data, DocumentOpener &opener,
                            QWidget *parent)
{
    std::unique_ptr<AttendanceRegistersDialog> form;
    if (!showingErrors(session.prompt, [&] {
            form = std::make_unique<AttendanceRegistersDialog>(session, data, opener,
                                                               ReportPreview{}, parent);
        }))
        return;
    form->exec();
}

} // namespace velder
