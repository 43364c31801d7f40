// The pay sheet's import menus: "VelderBoer PieceWork Import" on the basic
// wage procedures and "Import" on the main menu.
#include "payrun/paysheet/pay_sheet_form.h"

#include <QMenu>

namespace velder {

void TFormbstaat::addImportMenus(QMenu *menu)
{
    // The import writes the pay sheets: what was typed is stored first.
    const auto add = [this](QMenu *to, const QString &caption, const char *name,
                            PaySheetHook PaySheetHooks::*hook) {
        QAction *action = to->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, caption, hook] {
            aroundPostedSheet([&] { runHook(hooks_.*hook, caption); });
        });
    };
    add(AfrikaansProcedures->addMenu(QStringLiteral("VelderBoer PieceWork Import")),
        QStringLiteral("Import From Cloud"), "ImportFromCloud1",
        &PaySheetHooks::farmPieceworkImport);
    add(menu->addMenu(QStringLiteral("Import")), QStringLiteral("Format of Imports"),
        "ekslerFormat1", &PaySheetHooks::importFormats);
}

} // namespace velder
