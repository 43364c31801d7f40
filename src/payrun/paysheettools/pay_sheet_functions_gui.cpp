// The function pages "Funksies" (hours of earlier periods carried over, and
// hours added to a line) and "Statistiek" (head counts and department costs).
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/paysheettools/hours_transfer.h"
#include "payrun/paysheettools/pay_sheet_statistics.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/i18n/texts.h"
#include "setup/periods/period_lookup_gui.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

// A page that brings its lists up to date each time it comes into view.
class RefreshedPage : public QWidget {
public:
    // Set by the owner once the page's widgets exist; while it is empty the page simply shows,
    // since calling an empty std::function would throw.
    std::function<void()> refresh;

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        if (refresh)
            refresh();
    }
};

// Earning lines `first`..10, none chosen.
QListWidget *earningLines(int first, const QString &name, QWidget *page)
{
    auto *lines = new QListWidget(page);
    lines->setObjectName(name);
    for (int line = first; line <= LastEarningLine; ++line)
        lines->addItem(QString::number(line));
    // The height follows from the first row's size hint, which exists only once the list has an
    // item, so this has to stay after the loop.
    lines->setFixedSize(60, 4 + lines->count() * lines->sizeHintForRow(0));
    return lines;
}

// The line chosen, 0 for none.
int chosenLine(const QListWidget *lines)
{
    const QListWidgetItem *item = lines->currentItem();
    // A list can have a current item that is not selected, so both are checked. The 0 matters to
    // the tools: carryAccumulatedHours() then changes nothing and addHoursToLine() stops with an
    // error.
    return item && item->isSelected() ? item->text().toInt() : 0;
}

QPushButton *pageButton(const QString &caption, const QString &name, QWidget *page)
{
    auto *button = new QPushButton(caption, page);
    button->setObjectName(name);
    return button;
}

// The period's text is shown and its key kept as the item's data. Clearing also loses the choice
// in the list, so the caller has to set it again afterwards.
void fillPeriods(QComboBox *list, const QList<FieldEditors::LookupItem> &periods)
{
    list->clear();
    for (const FieldEditors::LookupItem &period : periods)
        list->addItem(period.text, period.key);
}

} // namespace

// Builds the two sub-pages of the hours tools. The gathering page works in two steps that meet in
// `UreOpgehoop`: "Ure Opgehoop" fills it and "Dra oor na hoev" copies it into a line, so the first
// must run before the second has current hours to carry.
QWidget *PaySheetForm::functionsPage()
{
    auto *pages = new QTabWidget;

    auto *gathered = new RefreshedPage;
    gathered->setObjectName(QStringLiteral("Oordra van ure gewerk in vorige periodes"));
    auto *gatheredLayout = new QVBoxLayout(gathered);
    auto *periods = new QFormLayout;
    // Both lists start empty; the refresh below fills them when the page is shown.
    QComboBox *first = company_.lookupList(QStringLiteral("BPeriode"), {}, gathered);
    QComboBox *last = company_.lookupList(QStringLiteral("EPeriode"), {}, gathered);
    periods->addRow(
        pick(session_.english, QStringLiteral("Begin periode"), QStringLiteral("From period")),
        first);
    periods->addRow(
        pick(session_.english, QStringLiteral("Eind periode"), QStringLiteral("To period")), last);
    // Periods added on the "Periodes" page since show up here too.
    gathered->refresh = [this, first, last] {
        // The periods are read through a table opened just for this, so the data module's own
        // periods table stays on its row. The company fields are read last because `BPeriode` and
        // `EPeriode` can only be shown again once the lists hold their items.
        run([&] {
            const auto periodRows = openTableIn(session_.databases, data_.periods.databaseFolder(),
                                                data_.periods.tableName());
            const QList<FieldEditors::LookupItem> items = periodLookupItems(*periodRows);
            fillPeriods(first, items);
            fillPeriods(last, items);
            company_.read();
        });
    };
    const QString lineCaption =
        pick(session_.english, QStringLiteral("Rekening"), QStringLiteral("Account"));
    QListWidget *carried = earningLines(FirstCarriedLine, QStringLiteral("CarriedLine"), gathered);
    periods->addRow(lineCaption, carried);
    QPushButton *accumulate = pageButton(
        pick(session_.english, QStringLiteral("Ure Opgehoop"), QStringLiteral("Accum. Hours")),
        QStringLiteral("AccumulateHours"), gathered);
    // accumulateHoursWorked() takes the range from the company table, so the chosen periods are
    // posted first; without that it could sum over the range stored before.
    connect(accumulate, &QPushButton::clicked, this, [this] {
        moveEmployee([this] {
            company_.post();
            accumulateHoursWorked(session_, data_);
        });
    });
    QPushButton *carry = pageButton(pick(session_.english, QStringLiteral("Dra oor na hoev"),
                                         QStringLiteral("Carry over to QTY Column")),
                                    QStringLiteral("CarryOver"), gathered);
    connect(carry, &QPushButton::clicked, this, [this, carried] {
        moveEmployee(
            [this, carried] { carryAccumulatedHours(session_, data_, chosenLine(carried)); });
    });
    gatheredLayout->addLayout(periods);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(accumulate);
    buttons->addWidget(carry);
    buttons->addStretch();
    gatheredLayout->addLayout(buttons);
    gatheredLayout->addWidget(wrappedLabel(
        QStringLiteral("Die uregewerk veld wat gebruik word is die \"Ure gewerk\" kolom by SPOED, "
                       "en nie hoev1,2 en 3 nie."),
        gathered));
    gatheredLayout->addStretch(1);
    // The object name doubles as the tab's caption, so changing one changes the other; the second
    // sub-page does the same.
    pages->addTab(gathered, gathered->objectName());

    auto *adding = new QWidget;
    adding->setObjectName(QStringLiteral("Tel ure by op die bestaande ure"));
    auto *addingLayout = new QVBoxLayout(adding);
    // The starting 0 is harmless: addHoursToLine() answers it with a message and writes nothing.
    auto *hours = new QLineEdit(QStringLiteral("0"), adding);
    hours->setObjectName(QStringLiteral("AddedHours"));
    hours->setMaximumWidth(100);
    auto *hoursRow = new QFormLayout;
    hoursRow->addRow(pick(session_.english, QStringLiteral("Ure"), QStringLiteral("Hours")), hours);
    // Hours can be added to any earning line from 1, while the carry-over list starts at
    // `FirstCarriedLine`.
    QListWidget *addedTo = earningLines(1, QStringLiteral("AddedLine"), adding);
    hoursRow->addRow(lineCaption, addedTo);
    addingLayout->addLayout(hoursRow);
    QPushButton *add =
        pageButton(pick(session_.english, QStringLiteral("Ure bytel"), QStringLiteral("Add to")),
                   QStringLiteral("AddHours"), adding);
    connect(add, &QPushButton::clicked, this, [this, hours, addedTo] {
        moveEmployee([this, hours, addedTo] {
            // The callback runs after the question is answered and the hours are read, but before
            // the ranges are. The ranges are read as soon as it returns, so the hook has to keep
            // control until the person has finished choosing. Without a hook, the ranges already
            // stored apply.
            addHoursToLine(session_, data_, hours->text(), chosenLine(addedTo), [this] {
                if (hooks_.printOptions)
                    hooks_.printOptions(this);
            });
        });
    });
    addingLayout->addWidget(add, 0, Qt::AlignLeft);
    addingLayout->addStretch(1);
    pages->addTab(adding, adding->objectName());
    return pages;
}

QWidget *PaySheetForm::statisticsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *counts = new QFormLayout;
    QList<QLabel *> figures;
    // The order of the captions is fixed: the click handler below fills `figures` by position,
    // with men at 0, women at 1 and the total at 2. The labels stay blank until the first
    // calculation.
    for (const char *caption : {"Mans", "Vroue", "Aantal Werknemers"}) {
        auto *figure = new QLabel(page);
        figure->setObjectName(QString::fromLatin1(caption));
        counts->addRow(QString::fromLatin1(caption), figure);
        figures.append(figure);
    }
    layout->addLayout(counts);
    layout->addWidget(wrappedLabel(
        QStringLiteral("Indien geslag nie ingelees is nie sal diesulkes onder vroue getel word."),
        page));
    // The grid shows the data module's own departments table, which is opened here only if nothing
    // else has done so, and before the model is given it.
    if (!data_.departments.isActive())
        data_.departments.open();
    auto *model = new GridModel(page);
    model->setTable(
        &data_.departments,
        {{QStringLiteral("Departement"), QStringLiteral("Department")},
         {QStringLiteral("WLede"), QStringLiteral("Members")},
         {QStringLiteral("BKoste"), QStringLiteral("Planned costs"), GridColumn::Shown::Amount},
         {QStringLiteral("WKoste"), QStringLiteral("Actual costs"), GridColumn::Shown::Amount},
         {QStringLiteral("Hoev"), QStringLiteral("Hours worked")}});
    auto *grid = new QTableView(page);
    grid->setObjectName(QStringLiteral("Departments"));
    showGridModel(grid, model);
    layout->addWidget(grid, 1);
    QPushButton *calculate =
        pageButton(pick(session_.english, QStringLiteral("Bereken"), QStringLiteral("Calculate")),
                   QStringLiteral("Calculate"), page);
    // The labels and the model are captured as pointers owned by the page, so they live as long as
    // the button. The counts come back as the result, while the department rows reach the grid
    // only through reload(), which therefore follows the calculation.
    connect(calculate, &QPushButton::clicked, this, [this, figures, model] {
        moveEmployee([this, figures, model] {
            const HeadCount count = calculateStatistics(session_, data_);
            figures[0]->setNum(count.men);
            figures[1]->setNum(count.women);
            figures[2]->setNum(count.total());
            model->reload();
        });
    });
    layout->addWidget(calculate, 0, Qt::AlignLeft);
    return page;
}

} // namespace velder
