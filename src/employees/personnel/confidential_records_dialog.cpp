// The confidential records dialog's pages, commands and opener.
#include "employees/personnel/confidential_records_dialog.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "employees/personnel/confidential_records.h"
#include "employees/personnel/record_pages_gui.h"
#include "platform/forms/grid/grid_model.h"
#include "platform/forms/grid/grid_view_gui.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/navigators/moving_navigator_gui.h"
#include "platform/forms/navigators/navigator_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/i18n/texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString ConfidentialHelp = QStringLiteral("Kies eers die betrokke werknemer op\n"
                                                "hierdie blad voordat die persoon se\n"
                                                "besonderhede op die ander bladsye\n"
                                                "sal verskyn.");

constexpr auto ConfidentialPlain = GridColumn::Shown::Text;
constexpr auto ConfidentialDated = GridColumn::Shown::Date;

} // namespace

ConfidentialRecordsDialog::ConfidentialRecordsDialog(Session &session, DataModule &data,
                                                     ReportPreview preview, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), preview_(std::move(preview)),
      master_(data.employees, session.prompt)
{
    setObjectName(QStringLiteral("TabbedKrimDlg"));
    setWindowTitle(text(QStringLiteral("VERTROULIKE INLIGTING TOV WERKNEMERS"),
                        QStringLiteral("Confidential information about employees")));
    auto *layout = new QVBoxLayout(this);
    pageTabs = new QTabWidget(this);
    pageTabs->setObjectName(QStringLiteral("pageTabs"));
    pageTabs->addTab(employeePage(),
                     text(QStringLiteral("Werknemers"), QStringLiteral("Employees")));
    pageTabs->addTab(warningsPage(),
                     text(QStringLiteral("Waarskuwings"), QStringLiteral("Warnings")));
    pageTabs->addTab(
        detailPage(
            data.commendations,
            {{QStringLiteral("Datum"), text(QStringLiteral("Datum"), QStringLiteral("Date")),
              ConfidentialDated, 90},
             {QStringLiteral("Prys"), text(QStringLiteral("Prys"), QStringLiteral("Reward")),
              ConfidentialPlain, 300},
             {QStringLiteral("KlokNr"), text(QStringLiteral("Nommer"), QStringLiteral("Number")),
              ConfidentialPlain, 60, true}},
            QString(),
            {{"Aanprysing", "Meer besonderhede tov aanprysing ontvang", "Details about reward",
              ""}},
            rewardGrid),
        text(QStringLiteral("Aanprysings"), QStringLiteral("Rewards")));
    QWidget *notes = detailPage(
        data.personalNotes,
        {{QStringLiteral("KlokNr"), text(QStringLiteral("Nommer"), QStringLiteral("Number")),
          ConfidentialPlain, 60, true},
         {QStringLiteral("Datum"), text(QStringLiteral("Datum"), QStringLiteral("Date")),
          ConfidentialDated, 90}},
        QString(),
        {{"Debiete",
          "Debiete - Vertroulike aantekening van werknemer waar sy prestasie onaanvaarbaar of swak "
          "was",
          "Debits - Notes about unexceptable behaviour by employee",
          "Vertroulike aantekening van werknemer waar sy prestasie onaanvaarbaar of swak was"},
         {"Krediete",
          "Krediete - Aantekening van werknemer wat hom in guns plaas (op die betrokke dag).",
          "Credits - Notes about good behavious by employee",
          "Aantekening van werknemer wat hom in guns plaas."}},
        noteGrid);
    auto *prints = new QHBoxLayout;
    prints->addWidget(button(
        QStringLiteral("TDebiete"), QStringLiteral("Druk Debiete"), QStringLiteral("Print Debits"),
        [this] { printNotes(BehaviourNotes::Debits); }, notes));
    prints->addWidget(button(
        QStringLiteral("TKrediete"), QStringLiteral("Druk Krediete"),
        QStringLiteral("Print Credits"), [this] { printNotes(BehaviourNotes::Credits); }, notes));
    prints->addStretch();
    static_cast<QVBoxLayout *>(notes->layout())->addLayout(prints);
    pageTabs->addTab(notes,
                     text(QStringLiteral("Debiete/Krediete"), QStringLiteral("Debits/Credits")));
    addPagesBesidePhoto(pageTabs, master_, layout, this);
    addOkButton(this, layout);
    connect(pageTabs, &QTabWidget::currentChanged, this, [this] {
        run([this] { postEdits(); });
        showCurrent();
    });
    resize(900, 600);
    run([this] { data_.employees.first(); });
    showCurrent();
}

ConfidentialRecordsDialog::~ConfidentialRecordsDialog() = default;

// "OK" and closing the window store what was typed; a value a rule refuses
// keeps the window open.
void ConfidentialRecordsDialog::done(int result)
{
    if (run([this] { postEdits(); }))
        QDialog::done(result);
}

QString ConfidentialRecordsDialog::text(const QString &afrikaans, const QString &english) const
{
    return pick(session_.english, afrikaans, english);
}

bool ConfidentialRecordsDialog::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

QPushButton *ConfidentialRecordsDialog::button(const QString &name, const QString &afrikaans,
                                               const QString &english,
                                               const std::function<void()> &command,
                                               QWidget *parent)
{
    auto *button = new QPushButton(text(afrikaans, english), parent);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

QWidget *ConfidentialRecordsDialog::employeePage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    employees_ = new GridModel(page);
    employees_->setTable(
        &data_.employees,
        {{QStringLiteral("Nommer"), text(QStringLiteral("Nommer"), QStringLiteral("Number")),
          ConfidentialPlain, 60, true},
         {QStringLiteral("Van & voorletters"),
          text(QStringLiteral("Van & voorletters"), QStringLiteral("Last name and initials")),
          ConfidentialPlain, 240, true}});
    employeeGrid = new RecordGridWidget(
        employees_, data_.employees,
        [this](int row) {
            run([&] {
                postEdits();
                data_.employees.setRecNo(row);
            });
            showCurrent();
        },
        page);
    employeeGrid->setObjectName(QStringLiteral("EmployeeGrid"));
    showGridModel(employeeGrid, employees_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(movingNavigator(
        data_.employees, session_.prompt, [this] { showCurrent(); }, page,
        [this] { return run([this] { postEdits(); }); }));
    buttons->addWidget(button(
        QStringLiteral("OntslagButton"), QStringLiteral("Ontslag"), QStringLiteral("Remove"),
        [this] { removeRecords(); }, page));
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addWidget(employeeGrid, 1);
    return withHelp(page, ConfidentialHelp, this);
}

QWidget *ConfidentialRecordsDialog::warningsPage()
{
    QWidget *page = detailPage(
        data_.warnings,
        {{QStringLiteral("Datum"), text(QStringLiteral("Datum"), QStringLiteral("Date")),
          ConfidentialDated, 90},
         {QStringLiteral("Opmerking"),
          text(QStringLiteral("Opmerkings"), QStringLiteral("Remarks")), ConfidentialPlain, 300},
         {QStringLiteral("KlokNr"), text(QStringLiteral("Nommer"), QStringLiteral("Number")),
          ConfidentialPlain, 60, true}},
        QStringLiteral("Meld o.a. die persoon  wat die verhoor gedoen het."),
        {{"Oortreding", "Oortreding", "Wrong doing", "Meld ook getuies en plek van oortreding"},
         {"Dissiplinere stappe", "Dissiplinêre Stappe ", "Disciplinary steps",
          "Meld ook verdere voorwaardes"}},
        warningGrid);
    auto *prints = new QHBoxLayout;
    prints->addWidget(button(
        QStringLiteral("PrintAllWarnings"), QStringLiteral("Uitdruk van almal"),
        QStringLiteral("Print all"), [this] { printWarnings(true); }, page));
    prints->addWidget(button(
        QStringLiteral("PrintCurrentWarnings"), QStringLiteral("Uitdruk van huidige persoon"),
        QStringLiteral("Print current employee"), [this] { printWarnings(false); }, page));
    prints->addStretch();
    static_cast<QVBoxLayout *>(page->layout())->addLayout(prints);
    return page;
}

QWidget *ConfidentialRecordsDialog::detailPage(Table &table, const QList<GridColumn> &columns,
                                               const QString &gridHint,
                                               std::initializer_list<Memo> memos, QTableView *&view)
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto detail = std::make_unique<Detail>();
    detail->model = new GridModel(page);
    detail->model->setTable(&table, columns);
    detail->model->setEditable(true);
    view = detail->view = new QTableView(page);
    view->setToolTip(gridHint);
    showGridModel(view, detail->model);
    postRowWhenLeft(view, detail->model, session_.prompt);
    detail->memos = std::make_unique<FieldEditors>(table, session_.prompt);
    layout->addWidget(fullNavigator(detail->model, view, session_.prompt, page), 0, Qt::AlignLeft);
    layout->addWidget(view, 1);
    for (const Memo &memo : memos) {
        layout->addWidget(new QLabel(
            text(QString::fromUtf8(memo.afrikaans), QString::fromUtf8(memo.english)), page));
        QPlainTextEdit *editor = detail->memos->memo(QString::fromLatin1(memo.field), page);
        editor->setObjectName(QString::fromLatin1(memo.field));
        editor->setToolTip(QString::fromUtf8(memo.hint));
        layout->addWidget(editor, 1);
    }
    Detail *held = detail.get();
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, held](const QModelIndex &current) { chooseRow(*held, current.row()); });
    details_.push_back(std::move(detail));
    return page;
}

void ConfidentialRecordsDialog::chooseRow(Detail &detail, int row)
{
    run([&] {
        detail.memos->post();
        Table &table = detail.memos->table();
        if (row >= 0 && row < table.recordCount())
            table.setRecNo(row);
        detail.memos->read();
    });
}

// Rows and memos typed are stored before the employee changes or a command
// reads them.
void ConfidentialRecordsDialog::postEdits()
{
    for (const auto &detail : details_) {
        detail->model->post();
        detail->memos->post();
    }
}

void ConfidentialRecordsDialog::showCurrent()
{
    run([this] {
        employees_->reload();
        employeeGrid->showCurrent();
        master_.read();
        for (const auto &detail : details_) {
            detail->model->reload();
            detail->memos->read();
        }
    });
}

void ConfidentialRecordsDialog::preview(const Report &report)
{
    if (preview_)
        preview_(report);
    else
        previewReport(report, session_.prompt, this);
}

void ConfidentialRecordsDialog::removeRecords()
{
    run([this] {
        postEdits();
        if (!data_.employees.isEmpty())
            removeConfidentialRecords(
                data_, int(data_.employees.field(QStringLiteral("Nommer")).asInteger()));
    });
    showCurrent();
}

void ConfidentialRecordsDialog::printWarnings(bool everyone)
{
    run([&] {
        postEdits();
        preview(warningsReport(data_, everyone));
    });
}

void ConfidentialRecordsDialog::printNotes(BehaviourNotes side)
{
    run([&] {
        postEdits();
        preview(askedBehaviourNotes(data_, side));
    });
}

void runConfidentialRecords(Session &session, DataModule &data, QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        std::vector<std::unique_ptr<ScopedOpen>> open;
        for (Table *table : {&data.company, &data.employees, &data.warnings, &data.commendations,
                             &data.personalNotes})
            open.push_back(std::make_unique<ScopedOpen>(*table));
        ConfidentialRecordsDialog dialog(session, data, {}, parent);
        dialog.exec();
    });
}

} // namespace velder
