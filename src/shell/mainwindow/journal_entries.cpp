// Opening the journal dialog from the main window.
#include "shell/mainwindow/journal_entries.h"

#include "core/session.h"
#include "platform/forms/pieces/not_built_yet.h"

namespace velder {

namespace {

void openJournalPages(Session &session, const OpenJournal &openJournal, JournalPages pages,
                      const char *caption)
{
    if (openJournal)
        openJournal(pages);
    else
        showNotBuiltYet(session.prompt, QString::fromLatin1(caption));
}

} // namespace

void runUifDeclaration(Session &session, const OpenJournal &openJournal)
{
    openJournalPages(session, openJournal, JournalPages::UifDeclaration, "&UIF Declaration");
}

void runIrp5Submissions(Session &session, const std::function<void()> &closePayroll,
                        const OpenJournal &openJournal)
{
    // A new dialog starts with the flag clear.
    session.exitPayroll = false;
    openJournalPages(session, openJournal, JournalPages::Irp5Submissions,
                     "&IRP5 / IT3a Submissions");
    if (session.exitPayroll)
        closePayroll();
}

} // namespace velder
