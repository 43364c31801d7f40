// The checker's controls; checking and rebuilding are table_checker.h and
// table_rebuild.h.
#include "payrolls/keyviolations/table_checker_form.h"

#include "core/session.h"
#include "payrolls/keyviolations/table_checker.h"
#include "platform/db/databases.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString ErrorMark = QStringLiteral("Error");

QTreeWidget *checkerReportList(const QStringList &columns, const QList<int> &widths,
                               QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHeaderLabels(columns);
    for (int column = 0; column < widths.size(); ++column)
        list->setColumnWidth(column, widths[column]);
    list->setMinimumWidth(widths[0] + widths[1] + 30);
    return list;
}

QString withSeparator(const QString &path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

} // namespace

TableCheckerForm::TableCheckerForm(Session &session,
                                   std::function<void(const QString &)> setStelsel, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      session_(session), setStelsel_(std::move(setStelsel))
{
    setWindowTitle(QStringLiteral("Key Violation Checker"));
    selectPayrollLabel =
        new QLabel(QStringLiteral("Select the payroll with the key violation  error"), this);
    stelList =
        checkerReportList({QStringLiteral("Naam"), QStringLiteral("Firmanaam")}, {100, 200}, this);
    selectedPayrollLabel = new QLabel(QStringLiteral("Payroll selected above"), this);
    pathEdit = new QLineEdit(withSeparator(session.dataRoot), this);
    backupWarningLabel =
        new QLabel(QStringLiteral("BACKUP PAYROLL BEFORE ATTEMPTING TO FIX"), this);
    checkButton = new QPushButton(QStringLiteral("Check"), this);
    errors =
        checkerReportList({QStringLiteral("Filename"), QStringLiteral("Error")}, {250, 100}, this);
    QPalette yellow = errors->palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    errors->setPalette(yellow);
    fixButton = new QPushButton(QStringLiteral("Fix"), this);
    fixAutoIncrementButton = new QPushButton(QStringLiteral("Fix AutoIncrement File"), this);
    progressBar = new QProgressBar(this);
    progressBar->setValue(0);
    exitButton = new QPushButton(QStringLiteral("Exit"), this);

    auto *fixButtons = new QHBoxLayout;
    fixButtons->addWidget(fixButton);
    fixButtons->addWidget(fixAutoIncrementButton);
    auto *left = new QVBoxLayout;
    for (QWidget *widget :
         std::initializer_list<QWidget *>{selectPayrollLabel, stelList, selectedPayrollLabel,
                                          pathEdit, backupWarningLabel, checkButton})
        left->addWidget(widget);
    left->addLayout(fixButtons);
    left->addWidget(progressBar);
    left->addWidget(exitButton, 0, Qt::AlignRight);
    // The results fill the right side of the form.
    auto *layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(left);
    layout->addWidget(errors);

    connect(stelList, &QTreeWidget::itemSelectionChanged, this, &TableCheckerForm::choosePayroll);
    connect(checkButton, &QPushButton::clicked, this, &TableCheckerForm::checkTables);
    connect(fixButton, &QPushButton::clicked, this,
            [this] { fixSelected(RebuildMode::AllFields); });
    connect(fixAutoIncrementButton, &QPushButton::clicked, this,
            [this] { fixSelected(RebuildMode::RenumberAutoIncrement); });
    connect(exitButton, &QPushButton::clicked, this, &QDialog::close);
    listPayrolls();
}

void TableCheckerForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    move(screen()->availableGeometry().center() - rect().center());
}

void TableCheckerForm::listPayrolls()
{
    for (const CheckablePayroll &payroll : checkablePayrolls(session_.dataRoot))
        new QTreeWidgetItem(stelList, {payroll.name, payroll.companyName});
}

void TableCheckerForm::choosePayroll()
{
    const QList<QTreeWidgetItem *> chosen = stelList->selectedItems();
    if (chosen.isEmpty())
        return;
    const QString name = chosen.first()->text(0);
    setStelsel_(name);
    pathEdit->setText(QDir(session_.dataRoot).filePath(name));
}

void TableCheckerForm::checkTables()
{
    errors->clear();
    pathEdit->setText(withSeparator(pathEdit->text()));
    try {
        for (const TableCheck &check :
             checkPayrollTables(pathEdit->text(), session_.databases.registry())) {
            auto *row =
                new QTreeWidgetItem(errors, {check.table, check.sound ? QString() : ErrorMark});
            row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
            row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        }
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
}

void TableCheckerForm::fixSelected(RebuildMode mode)
{
    const QList<QTreeWidgetItem *> chosen = errors->selectedItems();
    if (chosen.isEmpty())
        return;
    try {
        rebuildTable(pathEdit->text(), chosen.first()->text(0), session_.databases.registry(), mode,
                     [this](int copied, int total) {
                         progressBar->setRange(0, total);
                         progressBar->setValue(copied);
                         progressBar->repaint();
                     });
    } catch (const Error &error) {
        session_.prompt.error(error.message());
    }
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
}

void runTableChecker(Session &session, const std::function<void()> &closePayroll,
                     std::function<void(const QString &)> setStelsel, QWidget *parent)
{
    closePayroll();
    TableCheckerForm(session, std::move(setStelsel), parent).exec();
}

} // namespace velder
