// The pay sheet's import entries: where each sits, and that each opens its
// hook after storing what was typed, or says it is not available yet.
#include "payrun/pay_sheet_form_support.h"

#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

namespace velder {
namespace {

class PaySheetImportMenus : public PaySheetFormFixture {};

// The titles of the menus above an entry, outermost first.
QString menuPath(QAction *action)
{
    QStringList titles;
    // Climbs from parent to parent for as long as they are menus and stops at the first object
    // that is not one. Each title is put in front of those already found, so the outermost ends up
    // first. This needs every entry to be a child of the menu it sits in.
    for (QObject *at = action->parent(); auto *menu = qobject_cast<QMenu *>(at);
         at = menu->parent())
        titles.prepend(menu->title());
    return titles.join(QStringLiteral(" > "));
}

// One row for each entry: the object name to find it by, its caption, its place as menuPath()
// writes it, and the hook it must open. The caption also marks the hook's record, so an entry tied
// to the wrong hook shows up as a wrong caption.
const struct {
    const char *name;
    const char *caption;
    const char *menu;
    PaySheetHook PaySheetHooks::*hook;
} Entries[] = {
    {"importFromFile", "Import From File",
     "MENU > Basiese loon prosedures > VelderBoer PieceWork Import",
     &PaySheetHooks::importFromFile},
    {"importFromCloud", "Import From Cloud",
     "MENU > Basiese loon prosedures > VelderBoer PieceWork Import",
     &PaySheetHooks::farmPieceworkImport},
    {"importEarnings", "Import Earnings", "MENU > Clock data processing > Import",
     &PaySheetHooks::importEarnings},
    {"importDeductions", "Import Deductions", "MENU > Clock data processing > Import",
     &PaySheetHooks::importDeductions},
    {"specialImport", "Special Import", "MENU > Clock data processing > Import",
     &PaySheetHooks::specialImport},
    {"importFormats", "Format of Imports", "MENU > Clock data processing > Import",
     &PaySheetHooks::importFormats},
    {"packingTrackerImport", "Import data from Packing Tracker", "MENU",
     &PaySheetHooks::packingTrackerImport},
};

TEST_F(PaySheetImportMenus, EachEntrySitsInItsMenuAndOpensItsHookAfterStoringTheTyping)
{
    QStringList ran;
    // Each hook records its caption and the hours the pay-sheet table holds at that moment, for
    // example "Import Earnings/7". A hook that ran before the typing was stored would record no 7.
    for (const auto &entry : Entries)
        hooks.*entry.hook = [&ran, this, caption = QString::fromLatin1(entry.caption)](QWidget *) {
            ran.append(caption + u'/' + data.paySheet.field("Hoev1").asString());
        };
    PaySheetForm &shown = openForm();
    QLineEdit *quantity = shown.entryField({LineColumn::Quantity, 1});
    quantity->setFocus();
    // The 7 is only in the box at this point. The field is never left by the test, so triggering
    // the first entry must be what stores it; the later entries find it stored.
    quantity->setText(QStringLiteral("7"));
    QStringList expected;
    for (const auto &entry : Entries) {
        SCOPED_TRACE(entry.name);
        auto *action = shown.findChild<QAction *>(QString::fromLatin1(entry.name));
        ASSERT_TRUE(action);
        EXPECT_EQ(action->text(), entry.caption);
        EXPECT_EQ(menuPath(action), entry.menu);
        action->trigger();
        expected.append(QString::fromLatin1(entry.caption) + QStringLiteral("/7"));
    }
    // Compares order and number as well, so an entry that runs its hook twice, or not at all,
    // fails.
    EXPECT_EQ(ran, expected);
    QList<QMenu *> clockData;
    // Counts the menus by title throughout the form, because several entries share this one and
    // must not each bring a menu of their own.
    for (QMenu *menu : shown.findChildren<QMenu *>())
        if (menu->title() == QStringLiteral("Clock data processing"))
            clockData.append(menu);
    EXPECT_EQ(clockData.size(), 1);
}

TEST_F(PaySheetImportMenus, AnEntryWithoutItsFormSaysItIsNotAvailable)
{
    PaySheetForm &shown = openForm();
    // The hooks are filled only in the test above; here the entry has none.
    shown.findChild<QAction *>("importFormats")->trigger();
    EXPECT_EQ(payroll.fixture.prompt.texts().last(),
              "Format of Imports: this function is not available yet.");
}

} // namespace
} // namespace velder
