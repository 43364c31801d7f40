// The setup's own tables on the pay sheet's "Opstelling": "Verpligte
// opstelling" and the reference tables "Werkspanne", "Poste", "Departemente"
// and "Graderings", each in the editor the setup forms show, so that a clerk
// changes them without leaving the pay sheet.
#include "payrun/paysheet/pay_sheet_form.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/i18n/texts.h"
#include "setup/payrules/mandatory_setup_widget.h"
#include "setup/reference/reference_table_widget.h"
#include "setup/reference/reference_tables.h"

#include <QCheckBox>
#include <QStackedWidget>
#include <QTabWidget>

namespace velder {

namespace {

const char *const MandatoryCaption = "Verpligte opstelling";

struct SetupTablePage {
    const char *afrikaans;
    const char *english;
    const ReferenceTable &(*table)();
};

const SetupTablePage SetupTablePages[] = {
    {"Werkspanne", "Workgroup", workGroupsTable},
    {"Poste", "Positions", jobTitlesTable},
    {"Departemente", "Departments", departmentsTable},
    {"Graderings", "Grading", gradesTable},
};

} // namespace

void PaySheetForm::addSetupTablePages(QTabWidget *pages)
{
    mandatorySetup = new MandatorySetupWidget(session_, data_, pages);
    mandatorySetup->setObjectName(QString::fromLatin1(MandatoryCaption));
    pages->addTab(mandatorySetup, pick(session_.english, QString::fromLatin1(MandatoryCaption),
                                       QStringLiteral("Compulsory setup")));
    // The page's time card and the sheet's "Klokkaart word gebruik" are one
    // setting, which the sheet stores again when it closes.
    connect(mandatorySetup->timeCardUsed, &QCheckBox::toggled, clockingBox, &QCheckBox::setChecked);
    connect(clockingBox, &QCheckBox::toggled, mandatorySetup->timeCardUsed, &QCheckBox::setChecked);
    for (const auto &[afrikaans, english, table] : SetupTablePages) {
        auto *editor =
            new ReferenceTableWidget(session_.prompt, data_.*table().view, table(), pages);
        editor->setObjectName(QString::fromLatin1(afrikaans));
        pages->addTab(editor, pick(session_.english, QString::fromLatin1(afrikaans),
                                   QString::fromLatin1(english)));
        setupTables.append(editor);
    }
}

// Leaving "Verpligte opstelling" stores it; a table's page shows its rows
// afresh, as the employee file opened from the sheet edits them too.
void PaySheetForm::showSetupPage(QWidget *page)
{
    if (page != mandatorySetup && !leaveSetupTables())
        return;
    for (ReferenceTableWidget *editor : setupTables)
        if (editor == page)
            editor->grid->showCurrent();
}

bool PaySheetForm::leaveSetupTables()
{
    for (ReferenceTableWidget *editor : setupTables)
        editor->finish();
    if (mandatorySetup->store())
        return true;
    auto *setup = functionPanel->findChild<QTabWidget *>(QStringLiteral("Opstelling"));
    functionPanel->setCurrentWidget(setup);
    setup->setCurrentWidget(mandatorySetup);
    front->setCurrentWidget(functionPanel->parentWidget());
    return false;
}

} // namespace velder
