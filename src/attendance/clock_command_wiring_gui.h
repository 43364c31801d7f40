// Opening the clock form: from the main window's "&Process Clock Data" over a
// pay sheet made unseen, and from the pay sheet's "5000A Biometric Clock".
// The commands of the later pieces are plugged into the form here.
#pragma once

class QWidget;

namespace velder {

class DocumentOpener;
class SecretStore;
class ClockForm;
class DataModule;
struct Session;

// The form's later commands, by handler name, into `form.hooks`.
void addClockCommandHooks(ClockForm &form);

// Creates the form over the open pay sheet, shows it modally and destroys it.
void runClockForm(Session &session, DataModule &data, DocumentOpener &opener, SecretStore &secrets,
                  QWidget *parent);

} // namespace velder
