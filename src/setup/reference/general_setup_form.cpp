// The general setup's tabs.
#include "setup/reference/general_setup_form.h"

#include "data/data_module.h"
#include "setup/reference/reference_table_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

GeneralSetupForm::GeneralSetupForm(Prompt &prompt, DataModule &data, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("General Setup"));
    pageControl = new QTabWidget(this);
    for (const ReferenceTable *description :
         {&workGroupsTable(), &banksTable(), &gradesTable(), &departmentsTable()}) {
        auto *page = new QWidget(pageControl);
        auto *editor =
            new ReferenceTableWidget(prompt, data.*description->view, *description, page);
        auto *layout = new QVBoxLayout(page);
        for (const QString &note : description->notes) {
            auto *label = new QLabel(note, page);
            label->setWordWrap(true);
            layout->addWidget(label);
        }
        layout->addWidget(editor, 1);
        pageControl->addTab(page, description->name);
        editors.append(editor);
    }
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageControl, 1);
    layout->addLayout(buttons);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void GeneralSetupForm::done(int result)
{
    for (ReferenceTableWidget *editor : editors)
        editor->finish();
    QDialog::done(result);
}

} // namespace velder
