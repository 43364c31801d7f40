// The Capitec Business sub-page.
#include "payslips/bankfiles/capitec/capitec_business_page_widget.h"

#include <QFormLayout>
#include <QLineEdit>

namespace velder {

// Builds the form for Capitec's business batch payment and starts the writer when its button is
// pressed. The constructor fills the boxes with starting texts, and boxes() gathers what they hold
// at the moment of the press. The button's callback keeps references to the session and the data
// module, so both must outlive the page.
CapitecBusinessPageWidget::CapitecBusinessPageWidget(Session &session, DataModule &data,
                                                     const RunOverPaySheet &moveSheet,
                                                     QWidget *parent)
    : QWidget(parent)
{
    QFormLayout *form = addPageForm(this);
    workerStatement = addBox(form, this, QStringLiteral("WorkerStatement"),
                             QStringLiteral("Worker statement :"), QStringLiteral("SALARY"));
    employerReference =
        addBox(form, this, QStringLiteral("EmployerReference"),
               QStringLiteral("Employer Reference :"), QStringLiteral("MAY SALARIES"));
    // The starting texts, 6 and 12 characters long, fit within this limit of 16; QLineEdit would
    // cut a longer one.
    for (QLineEdit *box : {workerStatement, employerReference})
        box->setMaxLength(CapitecBusinessTextLength);
    fileName = addBox(form, this, QStringLiteral("FileName"), QStringLiteral("File name :"),
                      QStringLiteral("CapitecBusiness.txt"));
    createBatchFileButton = addStepButton(
        this, QStringLiteral("createBatchFileButton"),
        QStringLiteral("Create Capitec Batch Payment File"), moveSheet,
        [this, &session, &data] { writeCapitecBusinessFile(session, data, boxes()); });
    addButtonColumn(this, {createBatchFileButton});
}

CapitecBusinessBoxes CapitecBusinessPageWidget::boxes() const
{
    // The order follows the fields of CapitecBusinessBoxes; as all are texts, a swap would still
    // compile.
    return {workerStatement->text(), employerReference->text(), fileName->text()};
}

} // namespace velder
