// The register menu's special entries on the form: the special post leaves
// its progress bar showing, full; the other commands hide it.
#include "capture/speed_entry_support.h"
#include "capture/speedentry/speed_entry_form.h"
#include "support/menu_entry_gui.h"
#include "support/recording_document_opener.h"

#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(RegisterSpecialMenu, TheSpecialPostLeavesTheBarFull)
{
    SpeedEntryPayroll payroll;
    RecordingDocumentOpener opener;
    payroll.session.speedEntryPage = 1;
    SpeedEntryForm form(payroll.session, payroll.data, opener);
    form.show();
    QMenu *menu = form.menuOf("weeks3And4Grid");
    setLineOnePaidPer(payroll.payroll.fixture, QStringLiteral("Day"));

    payroll.prompt.queueAnswer(Answer::Yes);
    menuEntry(menuEntry(menu, "Post to paysheet")->menu(), "Special Post")->trigger();
    EXPECT_EQ(payroll.stored("Beskr10"), QList<QString>(5, "Attendance Bonus"));
    EXPECT_TRUE(form.progressBar->isVisible());
    EXPECT_EQ(form.progressBar->value(), form.progressBar->maximum());
    EXPECT_EQ(form.progressBar->maximum(), 5);

    menuEntry(menuEntry(menu, "Calc totals")->menu(), "Special calculation")->trigger();
    EXPECT_EQ(payroll.stored("W1tot"), QList<QString>(5, "0"));
    EXPECT_FALSE(form.progressBar->isVisible());
    EXPECT_EQ(payroll.prompt.texts().size(), 1) << "no error on the way";
}

} // namespace
} // namespace velder
