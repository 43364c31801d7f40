// The page "Report": four sub-pages whose period selectors keep in step,
// each making its summary, printing it and exporting it.
#include "capture/piecework/piecework_form.h"

#include "capture/piecework/labourcost/labour_cost_workbooks.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "platform/workbook/workbook.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

const char *const ReportSubjects[] = {"Costing Account", "Activity", "Workgroup",
                                      "Activities per Account"};
constexpr int AccountsSubject = 3;

const CostGrouping Groupings[] = {CostGrouping::CostingAccount, CostGrouping::Activity,
                                  CostGrouping::Workgroup};

QTableWidget *summaryGrid(const QStringList &captions, QWidget *parent)
{
    auto *grid = new QTableWidget(0, int(captions.size()), parent);
    grid->setHorizontalHeaderLabels(captions);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return grid;
}

void fillGrid(QTableWidget *grid, const QList<QStringList> &rows)
{
    grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            auto *item = new QTableWidgetItem(rows[row].value(column));
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(row, column, item);
        }
}

QStringList gridTexts(const LabourCostRow &row, bool hoursBeforeQty)
{
    const QString hours = QString::number(row.manHours, 'f', 2);
    const QString qty = QString::number(row.qty, 'f', 2);
    return {row.name, row.cost.toString(2), hoursBeforeQty ? hours : qty,
            hoursBeforeQty ? qty : hours};
}

// The grid's captions: the costing accounts show the quantity before the hours.
QStringList gridCaptions(int subject)
{
    const QString name = QLatin1String(ReportSubjects[subject]);
    if (subject == 0)
        return {name, QStringLiteral("TotalCost"), QStringLiteral("TotalQty"),
                QStringLiteral("TotalMHours")};
    return {name, QStringLiteral("TotalCost"), QStringLiteral("TotalMHours"),
            QStringLiteral("TotalQty")};
}

// Choosing a place in one selector chooses it in the others.
void keepInStep(const std::array<QComboBox *, 4> &selectors)
{
    for (QComboBox *chosen : selectors)
        QObject::connect(chosen, &QComboBox::activated, chosen, [selectors](int place) {
            for (QComboBox *other : selectors)
                other->setCurrentIndex(place);
        });
}

} // namespace

QWidget *PieceworkForm::reportPage()
{
    auto *page = new QWidget(this);
    reportHeading = new QLabel(page);
    QFont font = reportHeading->font();
    font.setBold(true);
    reportHeading->setFont(font);
    reportPages = new QTabWidget(page);
    for (int subject = 0; subject < int(std::size(ReportSubjects)); ++subject)
        reportPages->addTab(reportSubPage(subject), QLatin1String(ReportSubjects[subject]));
    QStringList periods;
    Table &periodRows = data_.periods;
    for (periodRows.first(); !periodRows.eof(); periodRows.next())
        periods << periodRows.field(QStringLiteral("Periodenr")).asString();
    periodRows.first();
    for (QComboBox *selector : fromBoxes)
        selector->addItems(periods);
    for (QComboBox *selector : toBoxes)
        selector->addItems(periods);
    keepInStep(fromBoxes);
    keepInStep(toBoxes);
    connect(reportPages, &QTabWidget::currentChanged, this, &PieceworkForm::showHeading);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(reportHeading);
    layout->addWidget(reportPages);
    return page;
}

QWidget *PieceworkForm::reportSubPage(int subject)
{
    auto *page = new QWidget(this);
    fromBoxes[subject] = new QComboBox(page);
    toBoxes[subject] = new QComboBox(page);
    createButtons[subject] = new QPushButton(QStringLiteral("Create Report"), page);
    printButtons[subject] = new QPushButton(QStringLiteral("Print Report"), page);
    exportButtons[subject] = new QPushButton(QStringLiteral("Export"), page);
    connect(createButtons[subject], &QPushButton::clicked, this,
            [this, subject] { createReport(subject); });
    connect(printButtons[subject], &QPushButton::clicked, this,
            [this, subject] { printReport(subject); });
    connect(exportButtons[subject], &QPushButton::clicked, this,
            [this, subject] { exportReport(subject); });
    // enabled by a report once made
    printButtons[subject]->setEnabled(false);
    exportButtons[subject]->setEnabled(false);
    auto *periods = new QFormLayout;
    periods->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    periods->addRow(QStringLiteral("From Period: "), fromBoxes[subject]);
    periods->addRow(QStringLiteral("To Period: "), toBoxes[subject]);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button :
         {createButtons[subject], printButtons[subject], exportButtons[subject]})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(periods);
    layout->addLayout(buttons);
    if (subject == AccountsSubject) {
        summaryGrids[subject] =
            summaryGrid({QStringLiteral("CostingAccount"), QStringLiteral("TotalCost")}, page);
        accountActivityGrid = summaryGrid(gridCaptions(1), page);
        connect(summaryGrids[subject], &QTableWidget::currentCellChanged, this,
                [this](int row) { showAccountActivities(row); });
        auto *grids = new QHBoxLayout;
        grids->addWidget(summaryGrids[subject]);
        grids->addWidget(accountActivityGrid);
        layout->addLayout(grids);
    } else {
        summaryGrids[subject] = summaryGrid(gridCaptions(subject), page);
        layout->addWidget(summaryGrids[subject]);
    }
    return page;
}

void PieceworkForm::showHeading()
{
    reportHeading->setText(reportPages->tabText(reportPages->currentIndex()) +
                           QStringLiteral(" Report"));
}

void PieceworkForm::createReport(int subject)
{
    const QString from = fromBoxes[subject]->currentText();
    const QString to = toBoxes[subject]->currentText();
    if (const auto refused = refuseUnchosenPeriods(from, to)) {
        session_.prompt.warn(*refused);
        return;
    }
    const PeriodRange range{from.toLongLong(), to.toLongLong()};
    const bool made = showingErrors(session_.prompt, [this, subject, range] {
        if (subject == AccountsSubject)
            accountSummary_ = summariseActivitiesPerAccount(data_, range);
        else
            summaries_[subject] = summariseLabourCost(data_, Groupings[subject], range);
    });
    if (!made)
        return;
    summaryRanges_[subject] = range;
    showSummary(subject);
    printButtons[subject]->setEnabled(true);
    exportButtons[subject]->setEnabled(true);
}

void PieceworkForm::showSummary(int subject)
{
    QList<QStringList> rows;
    if (subject == AccountsSubject) {
        for (const AccountActivities &account : accountSummary_)
            rows << QStringList{account.account, account.cost.toString(2)};
    } else {
        for (const LabourCostRow &row : summaries_[subject])
            rows << gridTexts(row, subject != 0);
    }
    fillGrid(summaryGrids[subject], rows);
    if (subject == AccountsSubject) {
        summaryGrids[subject]->setCurrentCell(rows.isEmpty() ? -1 : 0, 0);
        showAccountActivities(rows.isEmpty() ? -1 : 0);
    }
}

void PieceworkForm::showAccountActivities(int account)
{
    QList<QStringList> rows;
    if (account >= 0 && account < accountSummary_.size())
        for (const LabourCostRow &row : accountSummary_[account].activities)
            rows << gridTexts(row, true);
    fillGrid(accountActivityGrid, rows);
}

bool PieceworkForm::summaryEmpty(int subject) const
{
    return subject == AccountsSubject ? accountSummary_.isEmpty() : summaries_[subject].isEmpty();
}

// Refuses a summary without rows; otherwise hands it on with its heading.
void PieceworkForm::useSummary(int subject,
                               const std::function<void(const LabourCostHeading &)> &use)
{
    if (const auto refused = refuseEmptySummary(summaryEmpty(subject))) {
        session_.prompt.warn(*refused);
        return;
    }
    showingErrors(session_.prompt, [this, subject, &use] {
        use(labourCostHeading(data_, summaryRanges_[subject], QLocale()));
    });
}

void PieceworkForm::printReport(int subject)
{
    useSummary(subject, [this, subject](const LabourCostHeading &heading) {
        preview_(subject == AccountsSubject
                     ? activitiesPerAccountReport(accountSummary_, heading)
                     : labourCostReport(Groupings[subject], summaries_[subject], heading));
    });
}

void PieceworkForm::exportReport(int subject)
{
    useSummary(subject, [this, subject](const LabourCostHeading &heading) {
        handOverWorkbook(
            data_, opener_,
            subject == AccountsSubject
                ? activitiesPerAccountWorkbook(accountSummary_, heading, session_.payrollName)
                : labourCostWorkbook(Groupings[subject], summaries_[subject], heading,
                                     session_.payrollName));
    });
}

} // namespace velder
