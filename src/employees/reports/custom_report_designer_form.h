// "Report Designer": the clerk's own list report over "Employee Info"
// (custom_report.h).  The "Designer" tab chooses the fields, their order,
// captions, widths and alignment, the title, the page's orientation and the
// sort field; the "Preview" tab shows the report as it prints, with print,
// Save as PDF and Export as CSV.  Designs are kept as ".ert" files
// (custom_report_template.h).  English only.
#pragma once

#include "employees/reports/custom_report.h"
#include "employees/reports/custom_report_template.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QVBoxLayout;

namespace velder {

class ReportPreviewDialog;
class DataModule;
struct Session;

class CustomReportDesignerForm : public QDialog {
    Q_OBJECT
public:
    // Takes the snapshot of the employee master as it is ordered and filtered.
    CustomReportDesignerForm(Session &session, DataModule &data, QWidget *parent = nullptr);

    QTabWidget *pageTabs;
    QWidget *designerTab;
    QWidget *previewTab;
    QTreeWidget *fieldList; // the fields of "Employee Info" with their types
    QPushButton *addButton;
    QTableWidget *columnGrid; // field, caption, width in mm, alignment
    QPushButton *upButton;
    QPushButton *downButton;
    QPushButton *removeButton;
    QLineEdit *titleEdit;
    QRadioButton *portraitButton;
    QRadioButton *landscapeButton;
    QComboBox *sortCombo;
    // The preview tab's pages, made afresh each time the tab is chosen.
    ReportPreviewDialog *previewPages = nullptr;

    // The design as the controls hold it; raises Error for a width that is no
    // number of millimetres above 0.
    CustomReportTemplate design() const;
    void showDesign(const CustomReportTemplate &design);
    // The report last prepared for the preview tab.
    const std::optional<Report> &preparedReport() const { return prepared_; }

    // The menu's entries.
    void newReport();
    void openDesign();
    void save();
    void saveAs();
    void preview();
    void choosePageLayout();
    void deleteColumn();
    void listEmployeeFields();

private:
    void makeDesignerTab();
    void makeMenus();
    void addColumn(const TemplateColumn &column);
    void addChosenField();
    void moveColumn(int by);
    void preparePreview();
    void saveTo(const QString &path);

    Session &session_;
    EmployeeInfo info_;
    QString fileName_;
    std::optional<Report> prepared_;
    QVBoxLayout *previewLayout_ = nullptr;
};

// Shows the window maximised and modally over the employee master, opening
// it for the window when it is closed.
void runCustomReport(Session &session, DataModule &data, QWidget *parent);

} // namespace velder
