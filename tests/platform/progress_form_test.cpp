// The two progress windows as their users find them on creation.
#include "platform/forms/progress/backup_progress_form.h"
#include "platform/forms/progress/progress_form.h"

#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace velder {
namespace {

TEST(ProgressFormTest, StatusWindowStartsEmptyWithItsDefaultText)
{
    ProgressForm form;
    EXPECT_EQ(form.windowTitle(), "Status");
    EXPECT_EQ(form.statusLabel->text(),
              "Velder Lone is in the process of processing. Please wait ...");
    EXPECT_TRUE(form.statusLabel->wordWrap());
    EXPECT_EQ(form.progress->minimum(), 0);
    EXPECT_EQ(form.progress->value(), 0);

    form.progress->setMaximum(3);
    form.stepIt();
    form.stepIt();
    EXPECT_EQ(form.progress->value(), 2);
}

TEST(ProgressFormTest, BothWindowsAreCentredToolWindowsWithoutACloseButton)
{
    const struct {
        const char *caption;
        std::function<std::unique_ptr<QWidget>()> make;
    } cases[] = {
        {"Status", [] { return std::make_unique<ProgressForm>(); }},
        {"Wag asseblief...", [] { return std::make_unique<BackupProgressForm>(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        const std::unique_ptr<QWidget> window = c.make();
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowType(), Qt::Tool);
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // Within a few pixels: the frame is only known once the window is shown.
        const QPoint offset =
            window->frameGeometry().center() - window->screen()->availableGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 10);
    }
}

} // namespace
} // namespace velder
