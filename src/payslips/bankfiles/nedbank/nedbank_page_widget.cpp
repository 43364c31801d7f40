// The Nedbank CSV sub-page.
#include "payslips/bankfiles/nedbank/nedbank_page_widget.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace velder {

// Builds a form whose three texts become the settings of the Nedbank file. The boxes get their
// starting texts here, and the button's step reads them through boxes() when it runs, so what was
// typed last is what counts. That step keeps session and data by reference, so both must outlive
// the widget.
NedbankPageWidget::NedbankPageWidget(Session &session, DataModule &data,
                                     const RunOverPaySheet &moveSheet, QWidget *parent)
    : QWidget(parent)
{
    QFormLayout *form = addPageForm(this);
    const auto note = [this, form](const char *text) {
        form->addRow(new QLabel(QString::fromLatin1(text), this));
    };
    fileName = addBox(form, this, QStringLiteral("FileName"), QStringLiteral("File name"),
                      QStringLiteral("Nedbank.csv"));
    note("The file extention must be .csv");
    companyDescription = addBox(form, this, QStringLiteral("CompanyDescription"),
                                QStringLiteral("Company bank statement description"), {});
    note("If the description is empty, the name of the employee will be used.");
    employeeDescription =
        addBox(form, this, QStringLiteral("EmployeeDescription"),
               QStringLiteral("Employee bank statement description"), QStringLiteral("Salary"));
    note("If the description is empty, the name of the company will be used.");
    createCsvFileButton = addStepButton(
        this, QStringLiteral("createCsvFileButton"), QStringLiteral("Create Nedbank CSV file"),
        moveSheet, [this, &session, &data] { writeNedbankFile(session, data, boxes()); });
    addButtonColumn(this, {createCsvFileButton});
}

NedbankBoxes NedbankPageWidget::boxes() const
{
    // The order must follow the fields of NedbankBoxes: all three are QString, so swapped texts
    // would still compile and put the company's description on the employee's statement.
    return {fileName->text(), companyDescription->text(), employeeDescription->text()};
}

} // namespace velder
