// The report designer's menu: new, open, save and save as a design file,
// the preview, the page's orientation, deleting the chosen column and the
// list of the fields.
#include "employees/reports/custom_report_designer_form.h"

#include "core/session.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

const QString DesignFilter = QStringLiteral("Report designs (*.ert)");

struct DesignerEntry {
    const char *menu;
    const char *caption;
    const char *name;
    void (CustomReportDesignerForm::*handler)();
};

using D = CustomReportDesignerForm;

const DesignerEntry DesignerEntries[] = {
    {"File", "New Report", "newReport", &D::newReport},
    {"File", "Open...", "openDesign", &D::openDesign},
    {"File", "Save", "save", &D::save},
    {"File", "Save as...", "saveAs", &D::saveAs},
    {"File", "Preview", "preview", &D::preview},
    {"File", "Page settings...", "choosePageLayout", &D::choosePageLayout},
    {"File", "Exit", "exitDesigner", nullptr},
    {"Edit", "Delete", "deleteColumn", &D::deleteColumn},
    {"Report", "Data...", "listEmployeeFields", &D::listEmployeeFields},
};

// The page's orientation asked in a small window; nothing when cancelled.
std::optional<bool> askLandscape(QWidget *parent, bool landscape)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Page settings"));
    auto *portrait = new QRadioButton(QStringLiteral("A4 portrait"), &dialog);
    auto *across = new QRadioButton(QStringLiteral("A4 landscape"), &dialog);
    (landscape ? across : portrait)->setChecked(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(portrait);
    layout->addWidget(across);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return across->isChecked();
}

} // namespace

void CustomReportDesignerForm::makeMenus()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    QMap<QString, QMenu *> menus;
    for (const DesignerEntry &entry : DesignerEntries) {
        const QString menuName = QString::fromLatin1(entry.menu);
        if (!menus.contains(menuName))
            menus.insert(menuName, bar->addMenu(menuName));
        QAction *action = menus.value(menuName)->addAction(QString::fromLatin1(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        if (entry.handler)
            connect(action, &QAction::triggered, this, entry.handler);
        else
            connect(action, &QAction::triggered, this, &QDialog::reject);
    }
    layout()->setMenuBar(bar);
}

void CustomReportDesignerForm::newReport()
{
    fileName_.clear();
    showDesign({});
    pageTabs->setCurrentWidget(designerTab);
}

void CustomReportDesignerForm::openDesign()
{
    const std::optional<QString> path =
        session_.prompt.chooseFile(QStringLiteral("Open..."), session_.payrollFolder, DesignFilter);
    if (!path)
        return;
    showingErrors(session_.prompt, [&] {
        const LoadedTemplate loaded = loadTemplate(*path);
        showDesign(loaded.design);
        fileName_ = *path;
        pageTabs->setCurrentWidget(designerTab);
        if (!loaded.warnings.isEmpty())
            session_.prompt.warn(loaded.warnings.join(u'\n'));
    });
}

void CustomReportDesignerForm::save()
{
    if (fileName_.isEmpty())
        saveAs();
    else
        saveTo(fileName_);
}

void CustomReportDesignerForm::saveAs()
{
    const std::optional<QString> path = session_.prompt.chooseFile(
        QStringLiteral("Save as..."), session_.payrollFolder, DesignFilter, true);
    if (!path)
        return;
    saveTo(QFileInfo(*path).suffix().isEmpty() ? *path + TemplateExtension : *path);
}

void CustomReportDesignerForm::saveTo(const QString &path)
{
    showingErrors(session_.prompt, [&] {
        saveTemplate(design(), path);
        fileName_ = path;
    });
}

void CustomReportDesignerForm::preview()
{
    if (pageTabs->currentWidget() == previewTab)
        preparePreview();
    else
        pageTabs->setCurrentWidget(previewTab);
}

void CustomReportDesignerForm::choosePageLayout()
{
    const std::optional<bool> landscape = askLandscape(this, landscapeButton->isChecked());
    if (!landscape)
        return;
    (*landscape ? landscapeButton : portraitButton)->setChecked(true);
    if (pageTabs->currentWidget() == previewTab)
        preparePreview();
}

void CustomReportDesignerForm::deleteColumn()
{
    if (const int row = columnGrid->currentRow(); row >= 0)
        columnGrid->removeRow(row);
}

void CustomReportDesignerForm::listEmployeeFields()
{
    QStringList lines;
    for (const EmployeeInfoField &field : employeeInfoFields())
        lines.append(field.name + QStringLiteral(" (") + infoTypeText(field) + u')');
    session_.prompt.inform(lines.join(u'\n'), QStringLiteral("Employee Info"));
}

} // namespace velder
