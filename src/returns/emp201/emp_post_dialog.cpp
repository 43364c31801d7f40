// The EMP Post dialog's controls.
#include "returns/emp201/emp_post_dialog.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/editors/year_picker_gui.h"
#include "platform/forms/show_errors.h"
#include "returns/emp201/emp_dialog_frame_gui.h"
#include "returns/emp201/emp_post.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

namespace velder {

namespace {

// Asks for a month and year and posts the periods that were highlighted when the dialog was
// opened. The constructor offers the tax year of the company record, and post() passes the current
// choices with the stored period numbers to postPeriodsToEmp. A refused or failed post leaves the
// dialog open for another try.
int taxYear(Table &company)
{
    ScopedOpen companyOpen(company);
    company.first();
    return int(company.field("Belastingjaar").asInteger());
}

} // namespace

EmpPostDialog::EmpPostDialog(Session &session, DataModule &data, QList<int> highlighted,
                             QWidget *parent)
    : QDialog(parent), session_(session), data_(data), highlighted_(std::move(highlighted))
{
    setWindowTitle(QStringLiteral("EMP Post"));
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    postButton = new QPushButton(QStringLiteral("Post"), this);
    const EmpDialogChoices choices =
        frameEmpDialog(this, new QFormLayout, QStringLiteral("Financial Year"),
                       taxYear(data.company), postButton, cancelButton);
    monthCombo = choices.month;
    yearPicker = choices.year;
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(postButton, &QPushButton::clicked, this, &EmpPostDialog::post);
}

void EmpPostDialog::post()
{
    // Stays false when the posting throws, because the assignment below is then not reached.
    bool posted = false;
    showingErrors(session_.prompt, [this, &posted] {
        ScopedOpen periodsOpen(data_.periods);
        // With no month chosen currentText() is empty, which is what postPeriodsToEmp tests for,
        // so there is no separate check here.
        posted = postPeriodsToEmp(session_, data_.periods, highlighted_, monthCombo->currentText(),
                                  yearPicker->year());
    });
    if (posted)
        accept();
}

void runEmpPost(Session &session, DataModule &data, const QList<int> &highlighted, QWidget *parent)
{
    EmpPostDialog form(session, data, highlighted, parent);
    form.exec();
}

} // namespace velder
