// The records dialog's frame, life and commands, and its opener.
#include "employees/personnel_records_dialog.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/formdata.h"
#include "employees/leave_print_options_dialog.h"
#include "employees/record_pages_gui.h"
#include "payrun/leave/leave_report_commands.h"
#include "payrun/leave/leave_reports.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/pick_list_delegate_gui.h"
#include "platform/forms/record_grid_widget.h"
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

TTabbedRekordsDlg::TTabbedRekordsDlg(Session &session, TFormdata &data, PersonnelRecordsSteps steps,
                                     QWidget *parent)
    : QDialog(parent), session_(session), data_(data), steps_(std::move(steps)),
      master_(data.Table12, session.prompt), company_(data.Tablemagt, session.prompt)
{
    setObjectName(QStringLiteral("TabbedRekordsDlg"));
    setWindowTitle(text(QStringLiteral("Personeel Rekords"), QStringLiteral("Employee records")));
    activities_ = namesOf(data_.Table11, QStringLiteral("Aktiwiteit"));

    auto *layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    buildPages();
    addPagesBesidePhoto(PageControl1, master_, layout, this);
    DoneButton = new QPushButton(text(QStringLiteral("&Voltooi"), QStringLiteral("Done")), this);
    DoneButton->setObjectName(QStringLiteral("DoneButton"));
    connect(DoneButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(DoneButton, 0, Qt::AlignRight);
    PageControl1->setCurrentIndex(PageControl1->count() - 1);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { showEmployeeName(); });
    resize(900, 600);
}

TTabbedRekordsDlg::~TTabbedRekordsDlg() = default;

QString TTabbedRekordsDlg::text(const QString &afrikaans, const QString &english) const
{
    return pick(session_.Eng, afrikaans, english);
}

QPushButton *TTabbedRekordsDlg::commandButton(const QString &name, const QString &afrikaans,
                                              const QString &english, const QString &hint,
                                              const std::function<void()> &command, QWidget *parent)
{
    auto *button = new QPushButton(text(afrikaans, english), parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

void TTabbedRekordsDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    run([this] { data_.Table12.first(); });
    showCurrent();
}

// Rows typed in the detail grids and the dates are stored before the
// employee changes or a command reads them.
void TTabbedRekordsDlg::postEdits()
{
    for (const DetailGrid &grid : details_)
        grid.model->post();
    company_.post();
}

void TTabbedRekordsDlg::moveEmployee(const std::function<void()> &move)
{
    run([&] {
        postEdits();
        move();
    });
    showCurrent();
}

void TTabbedRekordsDlg::showCurrent()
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

void TTabbedRekordsDlg::showEmployeeName()
{
    if (data_.Table12.isActive() && !data_.Table12.isEmpty())
        setWindowTitle(data_.Table12.field(QStringLiteral("Van & voorletters")).asString());
}

void TTabbedRekordsDlg::preview(const Report &report)
{
    if (steps_.preview)
        steps_.preview(report);
    else
        previewReport(report, session_.prompt, this);
}

void TTabbedRekordsDlg::previewLayout(const PositionedDocument &document)
{
    if (steps_.previewLayout)
        steps_.previewLayout(document);
    else
        previewPositioned(document, session_.prompt, this);
}

int TTabbedRekordsDlg::showDialog(QDialog &dialog)
{
    return steps_.showDialog ? steps_.showDialog(dialog) : dialog.exec();
}

bool TTabbedRekordsDlg::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

void TTabbedRekordsDlg::calculateUtilisation()
{
    run([this] {
        postEdits();
        calculateScheduledUtilisation(data_);
    });
    showCurrent();
}

void TTabbedRekordsDlg::removeRecords()
{
    run([this] {
        postEdits();
        if (!data_.Table12.isEmpty())
            removeEmployeeRecords(data_,
                                  int(data_.Table12.field(QStringLiteral("Nommer")).asInteger()));
    });
    showCurrent();
}

void TTabbedRekordsDlg::totalLeave(LeaveRowsCounted counted)
{
    LeaveTabs->setCurrentIndex(0);
    run([&] {
        postEdits();
        calculateLeaveTotals(data_, counted);
    });
    showCurrent();
}

void TTabbedRekordsDlg::consolidateLeave()
{
    run([this] {
        postEdits();
        consolidateEveryonesLeave(data_);
    });
    showCurrent();
}

void TTabbedRekordsDlg::printLeaveStatement()
{
    if (!run([this] { postEdits(); }))
        return;
    TFormWerkspan options(session_, data_, this);
    if (showDialog(options) == QDialog::Accepted)
        run([&] { preview(printLeaveSummary(data_, {true, options.workgroup()})); });
    showCurrent();
}

void TTabbedRekordsDlg::printLeaveDetail()
{
    if (!run([this] { postEdits(); }))
        return;
    TFormVerlofDet options(session_, data_, this);
    if (showDialog(options) == QDialog::Accepted)
        run([&] { preview(velder::printLeaveDetail(data_, {false, {}})); });
    showCurrent();
}

void TTabbedRekordsDlg::printLeaveApplication()
{
    run([this] {
        postEdits();
        previewLayout(
            {QStringLiteral("LEAVE APPLICATION"), {leaveApplication(data_, session_.now())}});
    });
}

void TTabbedRekordsDlg::setDateToday(LeaveDateEnd end)
{
    run([&] {
        company_.post();
        velder::setLeaveDateToday(data_, end);
    });
    showCurrent();
}

void runPersonnelRecords(Session &session, TFormdata &data, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        std::vector<std::unique_ptr<ScopedOpen>> open;
        for (Table *table : {&data.Tablemagt, &data.Table12, &data.Table35, &data.Table32,
                             &data.Table33, &data.Table34, &data.Table11, &data.Table30,
                             &data.Table31, &data.Table37, &data.Table57})
            open.push_back(std::make_unique<ScopedOpen>(*table));
        TTabbedRekordsDlg dialog(session, data, {}, parent);
        dialog.exec();
    });
}

} // namespace velder
