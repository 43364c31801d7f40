// The "TaxNoImport" tab.
#include "employees/group/tax_number_tab_gui.h"

#include "core/session.h"
#include "employees/group/exchange_files.h"
#include "platform/forms/progress/bar_progress_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString FormatLine = QStringLiteral(
    "FORMAT : SURNAME + ',' + FIRST 2 NAMES + ',' + IDNR + ',' + PASSPNR + ',' + TAXNR");
const QString CsvFiles = QStringLiteral("CSV files (*.csv);;All files (*)");

QPushButton *tabButton(const QString &caption, QWidget *page)
{
    auto *made = new QPushButton(caption, page);
    made->setObjectName(caption);
    return made;
}

void loadMemo(Session &session, QPlainTextEdit *memo)
{
    const auto path =
        session.prompt.chooseFile(QStringLiteral("Open"), session.payrollFolder, CsvFiles);
    if (!path || path->isEmpty())
        return;
    memo->clear();
    showingErrors(session.prompt, [&] { memo->setPlainText(readAnsiLines(*path).join(u'\n')); });
}

void saveMemo(Session &session, QPlainTextEdit *memo)
{
    const auto path =
        session.prompt.chooseFile(QStringLiteral("Save As"), session.payrollFolder, CsvFiles, true);
    if (!path || path->isEmpty())
        return;
    showingErrors(session.prompt, [&] { writeAnsiLines(*path, memo->toPlainText().split(u'\n')); });
}

} // namespace

QWidget *taxNumberImportPage(Session &session, DataModule &data, const EmployeeStep &runStep,
                             QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *format = new QLabel(FormatLine, page);
    format->setObjectName(QStringLiteral("TaxNoFormat"));
    auto *bar = new QProgressBar(page);
    bar->setObjectName(QStringLiteral("TaxNoProgress"));
    bar->setVisible(false);
    QPushButton *import = tabButton(QStringLiteral("Import Taxnumbers of CSV File"), page);
    QPushButton *load = tabButton(QStringLiteral("Load CSV File with Tax numbers"), page);
    QPushButton *save = tabButton(QStringLiteral("Save CSV File"), page);
    auto *memo = new QPlainTextEdit(page);
    memo->setObjectName(QStringLiteral("TaxNoMemo"));
    QObject::connect(import, &QPushButton::clicked, page, [&session, &data, runStep, bar] {
        runStep([&] {
            BarProgress progress(bar, true);
            importTaxNumbersById(session, data, progress);
        });
    });
    QObject::connect(load, &QPushButton::clicked, page,
                     [&session, memo] { loadMemo(session, memo); });
    QObject::connect(save, &QPushButton::clicked, page,
                     [&session, memo] { saveMemo(session, memo); });
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(format);
    layout->addWidget(import);
    layout->addWidget(bar);
    layout->addWidget(load);
    layout->addWidget(save);
    layout->addWidget(memo, 1);
    return page;
}

} // namespace velder
