// The job titles form.
#include "setup/reference/job_titles_form.h"

#include "data/data_module.h"
#include "setup/reference/reference_table_widget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

JobTitlesForm::JobTitlesForm(Prompt &prompt, DataModule &data, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Job Titles"));
    const ReferenceTable &description = jobTitlesTable();
    Editor = new ReferenceTableWidget(prompt, data.*description.view, description, this);
    HelpButton = new QPushButton(QStringLiteral("Help"), this);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(HelpButton);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Editor, 1);
    layout->addLayout(buttons);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

void JobTitlesForm::done(int result)
{
    Editor->finish();
    QDialog::done(result);
}

} // namespace velder
