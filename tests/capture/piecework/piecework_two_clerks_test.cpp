// The piecework window's lines while another computer, in a process of its
// own, sets the current period, on the SQLite files and on a database server
// alike: a quantity typed before is refused once with Enter, naming the
// period the window then shows, nothing of it stored while the message
// shows; entered again, it is stored.
#include "capture/piecework/piecework_form.h"

#include "platform/forms/grid/grid_model.h"
#include "support/period_moved_elsewhere.h"
#include "support/recording_document_opener.h"
#include "support/typing_gui.h"

#include "bundle_fixture.h"

#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(PieceworkTwoClerksTest, AQuantityTypedBeforeThePeriodWasSetIsStoredOnlyWhenEnteredAgain)
{
    BundleFixture bundles;
    QStringList storedWhileShown;
    bundles.addPaySheetRow(1, QStringLiteral("Adams J"), QStringLiteral("A"), true);
    bundles.addBundle(2);
    bundles.addLines({{30.0, "1.00", 8.0, 1}});
    bundles.data.pieceworkBundles.first();
    PeriodMovedElsewhere another(bundles.fixture);
    RecordingDocumentOpener opener;
    PieceworkForm form(*bundles.fixture.session, bundles.data, opener, [](const Report &) {});
    form.show();
    form.pages->setCurrentIndex(1);
    const QModelIndex qty = form.lineGrid->model()->index(0, 2);
    messagesTakeTheFocus(bundles.prompt, [&] {
        storedWhileShown.append(QString::fromStdString(bundles.lineValues("Qty")));
    });
    const QString refusal = periodSetToTwo(QStringLiteral("PWDetail 1, 2"));

    EXPECT_EQ(periodShown(form), "1");
    startTypingInCell(form.lineGrid, qty, QStringLiteral("12"));
    ASSERT_EQ(another.setPeriodTwo(), 0) << "the other computer's step failed";
    enterInCell();
    EXPECT_EQ(bundles.prompt.texts(), QStringList{refusal});
    EXPECT_EQ(storedWhileShown, QStringList{"30"});
    EXPECT_EQ(bundles.lineValues("Qty"), "30");
    EXPECT_EQ(qty.data(Qt::EditRole).toString(), "12");
    EXPECT_EQ(periodShown(form), "2");

    startTypingInCell(form.lineGrid, qty, {});
    enterInCell();
    EXPECT_EQ(bundles.prompt.texts(), QStringList{refusal});
    EXPECT_EQ(bundles.lineValues("Qty"), "12");
}

} // namespace
} // namespace velder
