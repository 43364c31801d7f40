// The clock form's import commands: the "Import Clock Data" menu, the
// Clock_data_menu downloads, the hidden Procedure buttons and the coin reader.
#pragma once

namespace velder {

class ClockForm;
class DataModule;
struct Session;

void addClockImportHooks(ClockForm &form, Session &session, DataModule &data);

} // namespace velder
