// The pay sheet's import menus: "VelderBoer PieceWork Import" on the basic
// wage procedures, "Import" under "Clock data processing" and the packing
// tracker's entry on the main menu.
#include "payrun/paysheet/pay_sheet_form.h"

#include <QMenu>
#include <map>

namespace velder {

namespace {

const QString ClockDataCaption = QStringLiteral("Clock data processing");

// Where an entry sits.
enum class ImportMenu { FarmPiecework, Import, Main };

struct ImportEntry {
    ImportMenu menu;
    const char *caption;
    const char *name; // the handler's
    PaySheetHook PaySheetHooks::*hook;
};

const ImportEntry ImportEntries[] = {
    {ImportMenu::FarmPiecework, "Import From File", "importFromFile",
     &PaySheetHooks::importFromFile},
    {ImportMenu::FarmPiecework, "Import From Cloud", "importFromCloud",
     &PaySheetHooks::farmPieceworkImport},
    {ImportMenu::Import, "Import Earnings", "importEarnings", &PaySheetHooks::importEarnings},
    {ImportMenu::Import, "Import Deductions", "importDeductions", &PaySheetHooks::importDeductions},
    {ImportMenu::Import, "Special Import", "specialImport", &PaySheetHooks::specialImport},
    {ImportMenu::Import, "Format of Imports", "importFormats", &PaySheetHooks::importFormats},
    {ImportMenu::Main, "Import data from Packing Tracker", "packingTrackerImport",
     &PaySheetHooks::packingTrackerImport},
};

} // namespace

QMenu *PaySheetForm::clockDataMenu(QMenu *menu)
{
    for (QAction *action : menu->actions())
        if (action->menu() && action->text() == ClockDataCaption)
            return action->menu();
    QMenu *clockData = menu->addMenu(ClockDataCaption);
    clockData->setObjectName(QStringLiteral("ClockDataProcessing"));
    return clockData;
}

void PaySheetForm::addImportMenus(QMenu *menu)
{
    const std::map<ImportMenu, QMenu *> menus = {
        {ImportMenu::FarmPiecework,
         afrikaansProcedures->addMenu(QStringLiteral("VelderBoer PieceWork Import"))},
        {ImportMenu::Import, clockDataMenu(menu)->addMenu(QStringLiteral("Import"))},
        {ImportMenu::Main, menu}};
    for (const ImportEntry &entry : ImportEntries) {
        const QString caption = QString::fromLatin1(entry.caption);
        QAction *action = menus.at(entry.menu)->addAction(caption);
        action->setObjectName(QString::fromLatin1(entry.name));
        // An import writes the pay sheets: what was typed is stored first.
        connect(action, &QAction::triggered, this, [this, caption, hook = entry.hook] {
            aroundPostedSheet([&] { runHook(hooks_.*hook, caption); });
        });
    }
}

} // namespace velder
