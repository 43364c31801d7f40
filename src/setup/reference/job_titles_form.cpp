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
    editor = new ReferenceTableWidget(prompt, data.*description.view, description, this);
    helpButton = new QPushButton(QStringLiteral("Help"), this);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(helpButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(editor, 1);
    layout->addLayout(buttons);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void JobTitlesForm::done(int result)
{
    editor->finish();
    QDialog::done(result);
}

} // namespace velder
