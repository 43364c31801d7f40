// The IRP5 entry over the real journal dialog: the dialog starts with
// exitPayroll clear, and the payroll is closed after it only when something
// set the flag while it was open.
#include "platform/mail/mail_settings.h"
#include "returns/journal/journal_dialog.h"
#include "shell/mainwindow/journal_entries.h"
#include "support/absent_secret_store.h"
#include "support/payroll_fixture.h"
#include "support/recording_document_opener.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(JournalEntry, PayrollClosesAfterTheDialogOnlyWhenItSaidSo)
{
    PayrollFixture fixture;
    AbsentSecretStore secrets;
    const MailSettings mail(fixture.programFolder, secrets);
    RecordingDocumentOpener opener;
    for (bool setWhileOpen : {false, true}) {
        SCOPED_TRACE(setWhileOpen);
        int closed = 0;
        fixture.session->exitPayroll = true; // left from an earlier dialog
        runIrp5Submissions(
            *fixture.session, [&] { ++closed; },
            [&](JournalPages pages) {
                JournalDialog dialog(*fixture.session, *fixture.data, opener, mail);
                EXPECT_FALSE(fixture.session->exitPayroll);
                ASSERT_EQ(pages, JournalPages::Irp5Submissions);
                dialog.showIrp5Pages();
                QTimer::singleShot(0, &dialog, [&] {
                    fixture.session->exitPayroll = setWhileOpen;
                    dialog.accept();
                });
                dialog.exec();
            });
        EXPECT_EQ(closed, setWhileOpen ? 1 : 0);
    }
}

} // namespace
} // namespace velder
