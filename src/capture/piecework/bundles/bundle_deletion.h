// Deleting a bundle with its lines, or one line, after the questions.
#pragma once

namespace velder {

class Prompt;
class DataModule;

// The current bundle and its lines.  Where an older payroll holds a second
// bundle of the same number, the lines belong to both: only the bundle row
// goes, and the clerk is told the lines stay.
void deleteBundle(Prompt &prompt, DataModule &data);

// The current line of the current bundle.
void deleteBundleLine(Prompt &prompt, DataModule &data);

} // namespace velder
