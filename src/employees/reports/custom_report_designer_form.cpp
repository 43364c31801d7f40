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
    DesignerTab = new QWidget(pageTabs);
    PreviewTab = new QWidget(pageTabs);
    pageTabs->addTab(DesignerTab, QStringLiteral("Designer"));
    pageTabs->addTab(PreviewTab, QStringLiteral("Preview"));
    previewLayout_ = new QVBoxLayout(PreviewTab);
    makeDesignerTab();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageTabs);
    makeMenus();
    connect(pageTabs, &QTabWidget::currentChanged, this, [this] {
        if (pageTabs->currentWidget() == PreviewTab)
            preparePreview();
    });
}

void CustomReportDesignerForm::makeDesignerTab()
{
    FieldList = new QTreeWidget(DesignerTab);
    FieldList->setObjectName(QStringLiteral("FieldList"));
    FieldList->setHeaderLabels({QStringLiteral("Employee Info"), QStringLiteral("Type")});
    FieldList->setRootIsDecorated(false);
    for (const EmployeeInfoField &field : employeeInfoFields())
        FieldList->addTopLevelItem(new QTreeWidgetItem({field.name, infoTypeText(field)}));
    AddButton = designerButton(QStringLiteral("Add column"), "AddButton", DesignerTab);

    ColumnGrid = new QTableWidget(0, 4, DesignerTab);
    ColumnGrid->setObjectName(QStringLiteral("ColumnGrid"));
    ColumnGrid->setHorizontalHeaderLabels({QStringLiteral("Field"), QStringLiteral("Caption"),
                                           QStringLiteral("Width (mm)"),
                                           QStringLiteral("Alignment")});
    ColumnGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ColumnGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ColumnGrid->horizontalHeader()->setStretchLastSection(true);
    UpButton = designerButton(QStringLiteral("Move up"), "UpButton", DesignerTab);
    DownButton = designerButton(QStringLiteral("Move down"), "DownButton", DesignerTab);
    RemoveButton = designerButton(QStringLiteral("Remove"), "RemoveButton", DesignerTab);

    TitleEdit = new QLineEdit(DesignerTab);
    TitleEdit->setObjectName(QStringLiteral("TitleEdit"));
    PortraitButton = new QRadioButton(QStringLiteral("A4 portrait"), DesignerTab);
    LandscapeButton = new QRadioButton(QStringLiteral("A4 landscape"), DesignerTab);
    PortraitButton->setChecked(true);
    SortCombo = new QComboBox(DesignerTab);
    SortCombo->setObjectName(QStringLiteral("SortCombo"));
    SortCombo->addItem(QString());
    for (const EmployeeInfoField &field : employeeInfoFields())
        SortCombo->addItem(field.name);

    auto *fields = new QVBoxLayout;
    fields->addWidget(FieldList);
    fields->addWidget(AddButton);
    auto *moves = new QHBoxLayout;
    for (QPushButton *move : {UpButton, DownButton, RemoveButton})
        moves->addWidget(move);
    moves->addStretch();
    auto *page = new QHBoxLayout;
    page->addWidget(PortraitButton);
    page->addWidget(LandscapeButton);
    page->addStretch();
    auto *settings = new QFormLayout;
    settings->addRow(QStringLiteral("Title"), TitleEdit);
    settings->addRow(QStringLiteral("Page"), page);
    settings->addRow(QStringLiteral("Sorted by"), SortCombo);
    auto *columns = new QVBoxLayout;
    columns->addLayout(settings);
    columns->addWidget(ColumnGrid);
    columns->addLayout(moves);
    auto *layout = new QHBoxLayout(DesignerTab);
    layout->addLayout(fields, 1);
    layout->addLayout(columns, 3);

    connect(AddButton, &QPushButton::clicked, this, &CustomReportDesignerForm::addChosenField);
    connect(FieldList, &QTreeWidget::itemDoubleClicked, this,
            &CustomReportDesignerForm::addChosenField);
    connect(UpButton, &QPushButton::clicked, this, [this] { moveColumn(-1); });
    connect(DownButton, &QPushButton::clicked, this, [this] { moveColumn(1); });
    connect(RemoveButton, &QPushButton::clicked, this, &CustomReportDesignerForm::deleteColumn);
}

void CustomReportDesignerForm::addColumn(const TemplateColumn &column)
{
    const int row = ColumnGrid->rowCount();
    ColumnGrid->insertRow(row);
    auto *field = new QTableWidgetItem(column.field);
    field->setFlags(field->flags() & ~Qt::ItemIsEditable);
    ColumnGrid->setItem(row, FieldColumn, field);
    ColumnGrid->setItem(row, CaptionColumn, new QTableWidgetItem(column.caption));
    ColumnGrid->setItem(row, WidthColumn, new QTableWidgetItem(QString::number(column.widthMm)));
    auto *alignment = new QComboBox(ColumnGrid);
    for (const QString &text : Alignments)
        alignment->addItem(text);
    alignment->setCurrentText(alignmentText(column.alignment));
    ColumnGrid->setCellWidget(row, AlignmentColumn, alignment);
    ColumnGrid->selectRow(row);
}

void CustomReportDesignerForm::addChosenField()
{
    if (QTreeWidgetItem *chosen = FieldList->currentItem())
        addColumn(columnFor(chosen->text(0)));
}

// Rows are taken out and put back with their texts; the alignment box is
// made again by addColumn.
void CustomReportDesignerForm::moveColumn(int by)
{
    const int row = ColumnGrid->currentRow();
    const int target = row + by;
    if (row < 0 || target < 0 || target >= ColumnGrid->rowCount())
        return;
    CustomReportTemplate shown;
    if (!showingErrors(session_.prompt, [&] { shown = design(); }))
        return;
    shown.columns.swapItemsAt(row, target);
    showDesign(shown);
    ColumnGrid->selectRow(target);
}

CustomReportTemplate CustomReportDesignerForm::design() const
{
    CustomReportTemplate design;
    design.title = TitleEdit->text();
    design.landscape = LandscapeButton->isChecked();
    design.sortField = SortCombo->currentText();
    for (int row = 0; row < ColumnGrid->rowCount(); ++row) {
        const QString field = ColumnGrid->item(row, FieldColumn)->text();
        const auto *alignment =
            qobject_cast<QComboBox *>(ColumnGrid->cellWidget(row, AlignmentColumn));
        design.columns.append({field, ColumnGrid->item(row, CaptionColumn)->text(),
                               typedWidth(field, ColumnGrid->item(row, WidthColumn)->text()),
                               alignmentFrom(alignment->currentText())});
    }
    return design;
}

void CustomReportDesignerForm::showDesign(const CustomReportTemplate &design)
{
    TitleEdit->setText(design.title);
    (design.landscape ? LandscapeButton : PortraitButton)->setChecked(true);
    SortCombo->setCurrentText(design.sortField);
    ColumnGrid->setRowCount(0);
    for (const TemplateColumn &column : design.columns)
        addColumn(column);
}

// A design that does not fit its page is named and not previewed: the
// designer tab shows again for the clerk to mend it.
void CustomReportDesignerForm::preparePreview()
{
    delete Preview;
    Preview = nullptr;
    prepared_.reset();
    const bool made = showingErrors(session_.prompt, [this] {
        const CustomReportTemplate current = design();
        checkColumnsFit(current);
        prepared_ = customReport(current, info_);
    });
    if (!made) {
        pageTabs->setCurrentWidget(DesignerTab);
        return;
    }
    Preview = new ReportPreviewDialog(*prepared_, session_.prompt, PreviewTab);
    Preview->setWindowFlags(Qt::Widget);
    previewLayout_->addWidget(Preview);
    Preview->show();
}

void runCustomReport(Session &session, DataModule &data, QWidget *parent)
{
    const ScopedOpen employees(data.employees);
    CustomReportDesignerForm window(session, data, parent);
    window.setWindowState(Qt::WindowMaximized);
    window.exec();
}

} // namespace velder
