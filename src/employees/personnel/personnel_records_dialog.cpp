// The records dialog's frame, life and commands, and its opener.
#include "employees/personnel/personnel_records_dialog.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/personnel/leave_print_options_dialog.h"
#include "employees/personnel/record_pages_gui.h"
#include "payrun/leave/leave_report_commands.h"
#include "payrun/leave/leave_reports.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/pick_list_delegate_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace velder {

PersonnelRecordsDialog::PersonnelRecordsDialog(Session &session, DataModule &data,
                                               PersonnelRecordsSteps steps, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), steps_(std::move(steps)),
      master_(data.employees, session.prompt), company_(data.company, session.prompt)
{
    setObjectName(QStringLiteral("TabbedRekordsDlg"));
    setWindowTitle(text(QStringLiteral("Personeel Rekords"), QStringLiteral("Employee records")));
    activities_ = namesOf(data_.plannedActivities, QStringLiteral("Aktiwiteit"));

    auto *layout = new QVBoxLayout(this);
    pageTabs = new QTabWidget(this);
    pageTabs->setObjectName(QStringLiteral("pageTabs"));
    buildPages();
    addPagesBesidePhoto(pageTabs, master_, layout, this);
    doneButton = new QPushButton(text(QStringLiteral("&Voltooi"), QStringLiteral("Done")), this);
    doneButton->setObjectName(QStringLiteral("DoneButton"));
    connect(doneButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(doneButton, 0, Qt::AlignRight);
    pageTabs->setCurrentIndex(pageTabs->count() - 1);
    connect(pageTabs, &QTabWidget::currentChanged, this, [this] { showEmployeeName(); });
    resize(900, 600);
}

PersonnelRecordsDialog::~PersonnelRecordsDialog() = default;

QString PersonnelRecordsDialog::text(const QString &afrikaans, const QString &english) const
{
    return pick(session_.english, afrikaans, english);
}

QPushButton *PersonnelRecordsDialog::commandButton(const QString &name, const QString &afrikaans,
                                                   const QString &english, const QString &hint,
                                                   const std::function<void()> &command,
                                                   QWidget *parent)
{
    auto *button = new QPushButton(text(afrikaans, english), parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

void PersonnelRecordsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    run([this] { data_.employees.first(); });
    showCurrent();
}

// Rows typed in the detail grids and the dates are stored before the
// employee changes or a command reads them.
void PersonnelRecordsDialog::postEdits()
{
    for (const DetailGrid &grid : details_)
        grid.model->post();
    company_.post();
}

void PersonnelRecordsDialog::moveEmployee(const std::function<void()> &move)
{
    run([&] {
        postEdits();
        move();
    });
    showCurrent();
}

void PersonnelRecordsDialog::showCurrent()
{
    run([this] {
        master_.read();
        company_.read();
        for (const DetailGrid &grid : details_)
            grid.model->reload();
        for (RecordGridWidget *grid : masterGrids_)
            grid->showCurrent();
    });
}

void PersonnelRecordsDialog::showEmployeeName()
{
    if (data_.employees.isActive() && !data_.employees.isEmpty())
        setWindowTitle(data_.employees.field(QStringLiteral("Van & voorletters")).asString());
}

void PersonnelRecordsDialog::preview(const Report &report)
{
    if (steps_.preview)
        steps_.preview(report);
    else
        previewReport(report, session_.prompt, this);
}

void PersonnelRecordsDialog::previewLayout(const PositionedDocument &document)
{
    if (steps_.previewLayout)
        steps_.previewLayout(document);
    else
        previewPositioned(document, session_.prompt, this);
}

int PersonnelRecordsDialog::showDialog(QDialog &dialog)
{
    return steps_.showDialog ? steps_.showDialog(dialog) : dialog.exec();
}

bool PersonnelRecordsDialog::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

void PersonnelRecordsDialog::calculateUtilisation()
{
    run([this] {
        postEdits();
        calculateScheduledUtilisation(data_);
    });
    showCurrent();
}

void PersonnelRecordsDialog::removeRecords()
{
    run([this] {
        postEdits();
        if (!data_.employees.isEmpty())
            removeEmployeeRecords(data_,
                                  int(data_.employees.field(QStringLiteral("Nommer")).asInteger()));
    });
    showCurrent();
}

void PersonnelRecordsDialog::totalLeave(LeaveRowsCounted counted)
{
    leaveTabs->setCurrentIndex(0);
    run([&] {
        postEdits();
        calculateLeaveTotals(data_, counted);
    });
    showCurrent();
}

void PersonnelRecordsDialog::consolidateLeave()
{
    run([this] {
        postEdits();
        consolidateEveryonesLeave(data_);
    });
    showCurrent();
}

void PersonnelRecordsDialog::printLeaveStatement()
{
    if (!run([this] { postEdits(); }))
        return;
    WorkgroupChoiceDialog options(session_, data_, this);
    if (showDialog(options) == QDialog::Accepted)
        run([&] { preview(printLeaveSummary(data_, {true, options.workgroup()})); });
    showCurrent();
}

void PersonnelRecordsDialog::printLeaveDetail()
{
    if (!run([this] { postEdits(); }))
        return;
    LeavePrintOptionsDialog options(session_, data_, this);
    if (showDialog(options) == QDialog::Accepted)
        run([&] { preview(velder::printLeaveDetail(data_, {false, {}})); });
    showCurrent();
}

void PersonnelRecordsDialog::printLeaveApplication()
{
    run([this] {
        postEdits();
        previewLayout(
            {QStringLiteral("LEAVE APPLICATION"), {leaveApplication(data_, session_.now())}});
    });
}

void PersonnelRecordsDialog::setDateToday(LeaveDateEnd end)
{
    run([&] {
        company_.post();
        velder::setLeaveDateToday(data_, end);
    });
    showCurrent();
}

void runPersonnelRecords(Session &session, DataModule &data, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        std::vector<std::unique_ptr<ScopedOpen>> open;
        for (Table *table :
             {&data.company, &data.employees, &data.duties, &data.promotions, &data.courses,
              &data.leave, &data.plannedActivities, &data.contractTypes, &data.contracts,
              &data.jobDescriptions, &data.letters})
            open.push_back(std::make_unique<ScopedOpen>(*table));
        PersonnelRecordsDialog dialog(session, data, {}, parent);
        dialog.exec();
    });
}

} // namespace velder
