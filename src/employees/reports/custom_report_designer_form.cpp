// The report designer's tabs: the design's controls and the preview.
#include "employees/reports/custom_report_designer_form.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"
#include "platform/report/report_preview_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

enum DesignColumn { FieldColumn, CaptionColumn, WidthColumn, AlignmentColumn };

const QString Alignments[] = {QStringLiteral("Left"), QStringLiteral("Center"),
                              QStringLiteral("Right")};

QPushButton *designerButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// A width as typed, with a comma or a point as the decimal mark.
double typedWidth(const QString &field, const QString &text)
{
    bool number = false;
    const double width = QString(text).replace(u',', u'.').trimmed().toDouble(&number);
    if (!number || width <= 0)
        throw Error(QStringLiteral("Column '%1': width '%2' is not a number of millimetres above 0")
                        .arg(field, text));
    return width;
}

} // namespace

CustomReportDesignerForm::CustomReportDesignerForm(Session &session, DataModule &data,
                                                   QWidget *parent)
    : QDialog(parent), session_(session),
      info_(employeeInfo(data.employees, QLocale().dateFormat(QLocale::ShortFormat)))
{
    setWindowTitle(QStringLiteral("Report Designer"));
    pageTabs = new QTabWidget(this);
    pageTabs->setObjectName(QStringLiteral("pageTabs"));
    designerTab = new QWidget(pageTabs);
    previewTab = new QWidget(pageTabs);
    pageTabs->addTab(designerTab, QStringLiteral("Designer"));
    pageTabs->addTab(previewTab, QStringLiteral("Preview"));
    previewLayout_ = new QVBoxLayout(previewTab);
    makeDesignerTab();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageTabs);
    makeMenus();
    connect(pageTabs, &QTabWidget::currentChanged, this, [this] {
        if (pageTabs->currentWidget() == previewTab)
            preparePreview();
    });
}

void CustomReportDesignerForm::makeDesignerTab()
{
    fieldList = new QTreeWidget(designerTab);
    fieldList->setObjectName(QStringLiteral("FieldList"));
    fieldList->setHeaderLabels({QStringLiteral("Employee Info"), QStringLiteral("Type")});
    fieldList->setRootIsDecorated(false);
    for (const EmployeeInfoField &field : employeeInfoFields())
        fieldList->addTopLevelItem(new QTreeWidgetItem({field.name, infoTypeText(field)}));
    addButton = designerButton(QStringLiteral("Add column"), "AddButton", designerTab);

    columnGrid = new QTableWidget(0, 4, designerTab);
    columnGrid->setObjectName(QStringLiteral("ColumnGrid"));
    columnGrid->setHorizontalHeaderLabels({QStringLiteral("Field"), QStringLiteral("Caption"),
                                           QStringLiteral("Width (mm)"),
                                           QStringLiteral("Alignment")});
    columnGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    columnGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    columnGrid->horizontalHeader()->setStretchLastSection(true);
    upButton = designerButton(QStringLiteral("Move up"), "UpButton", designerTab);
    downButton = designerButton(QStringLiteral("Move down"), "DownButton", designerTab);
    removeButton = designerButton(QStringLiteral("Remove"), "RemoveButton", designerTab);

    titleEdit = new QLineEdit(designerTab);
    titleEdit->setObjectName(QStringLiteral("TitleEdit"));
    portraitButton = new QRadioButton(QStringLiteral("A4 portrait"), designerTab);
    landscapeButton = new QRadioButton(QStringLiteral("A4 landscape"), designerTab);
    portraitButton->setChecked(true);
    sortCombo = new QComboBox(designerTab);
    sortCombo->setObjectName(QStringLiteral("SortCombo"));
    sortCombo->addItem(QString());
    for (const EmployeeInfoField &field : employeeInfoFields())
        sortCombo->addItem(field.name);

    auto *fields = new QVBoxLayout;
    fields->addWidget(fieldList);
    fields->addWidget(addButton);
    auto *moves = new QHBoxLayout;
    for (QPushButton *move : {upButton, downButton, removeButton})
        moves->addWidget(move);
    moves->addStretch();
    auto *page = new QHBoxLayout;
    page->addWidget(portraitButton);
    page->addWidget(landscapeButton);
    page->addStretch();
    auto *settings = new QFormLayout;
    settings->addRow(QStringLiteral("Title"), titleEdit);
    settings->addRow(QStringLiteral("Page"), page);
    settings->addRow(QStringLiteral("Sorted by"), sortCombo);
    auto *columns = new QVBoxLayout;
    columns->addLayout(settings);
    columns->addWidget(columnGrid);
    columns->addLayout(moves);
    auto *layout = new QHBoxLayout(designerTab);
    layout->addLayout(fields, 1);
    layout->addLayout(columns, 3);

    connect(addButton, &QPushButton::clicked, this, &CustomReportDesignerForm::addChosenField);
    connect(fieldList, &QTreeWidget::itemDoubleClicked, this,
            &CustomReportDesignerForm::addChosenField);
    connect(upButton, &QPushButton::clicked, this, [this] { moveColumn(-1); });
    connect(downButton, &QPushButton::clicked, this, [this] { moveColumn(1); });
    connect(removeButton, &QPushButton::clicked, this, &CustomReportDesignerForm::deleteColumn);
}

void CustomReportDesignerForm::addColumn(const TemplateColumn &column)
{
    const int row = columnGrid->rowCount();
    columnGrid->insertRow(row);
    auto *field = new QTableWidgetItem(column.field);
    field->setFlags(field->flags() & ~Qt::ItemIsEditable);
    columnGrid->setItem(row, FieldColumn, field);
    columnGrid->setItem(row, CaptionColumn, new QTableWidgetItem(column.caption));
    columnGrid->setItem(row, WidthColumn, new QTableWidgetItem(QString::number(column.widthMm)));
    auto *alignment = new QComboBox(columnGrid);
    for (const QString &text : Alignments)
        alignment->addItem(text);
    alignment->setCurrentText(alignmentText(column.alignment));
    columnGrid->setCellWidget(row, AlignmentColumn, alignment);
    columnGrid->selectRow(row);
}

void CustomReportDesignerForm::addChosenField()
{
    if (QTreeWidgetItem *chosen = fieldList->currentItem())
        addColumn(columnFor(chosen->text(0)));
}

// Rows are taken out and put back with their texts; the alignment box is
// made again by addColumn.
void CustomReportDesignerForm::moveColumn(int by)
{
    const int row = columnGrid->currentRow();
    const int target = row + by;
    if (row < 0 || target < 0 || target >= columnGrid->rowCount())
        return;
    CustomReportTemplate shown;
    if (!showingErrors(session_.prompt, [&] { shown = design(); }))
        return;
    shown.columns.swapItemsAt(row, target);
    showDesign(shown);
    columnGrid->selectRow(target);
}

CustomReportTemplate CustomReportDesignerForm::design() const
{
    CustomReportTemplate design;
    design.title = titleEdit->text();
    design.landscape = landscapeButton->isChecked();
    design.sortField = sortCombo->currentText();
    for (int row = 0; row < columnGrid->rowCount(); ++row) {
        const QString field = columnGrid->item(row, FieldColumn)->text();
        const auto *alignment =
            qobject_cast<QComboBox *>(columnGrid->cellWidget(row, AlignmentColumn));
        design.columns.append({field, columnGrid->item(row, CaptionColumn)->text(),
                               typedWidth(field, columnGrid->item(row, WidthColumn)->text()),
                               alignmentFrom(alignment->currentText())});
    }
    return design;
}

void CustomReportDesignerForm::showDesign(const CustomReportTemplate &design)
{
    titleEdit->setText(design.title);
    (design.landscape ? landscapeButton : portraitButton)->setChecked(true);
    sortCombo->setCurrentText(design.sortField);
    columnGrid->setRowCount(0);
    for (const TemplateColumn &column : design.columns)
        addColumn(column);
}

// A design that does not fit its page is named and not previewed: the
// designer tab shows again for the clerk to mend it.
void CustomReportDesignerForm::preparePreview()
{
    delete previewPages;
    previewPages = nullptr;
    prepared_.reset();
    const bool made = showingErrors(session_.prompt, [this] {
        const CustomReportTemplate current = design();
        checkColumnsFit(current);
        prepared_ = customReport(current, info_);
    });
    if (!made) {
        pageTabs->setCurrentWidget(designerTab);
        return;
    }
    previewPages = new ReportPreviewDialog(*prepared_, session_.prompt, previewTab);
    previewPages->setWindowFlags(Qt::Widget);
    previewLayout_->addWidget(previewPages);
    previewPages->show();
}

void runCustomReport(Session &session, DataModule &data, QWidget *parent)
{
    const ScopedOpen employees(data.employees);
    CustomReportDesignerForm window(session, data, parent);
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
}

} // namespace velder
