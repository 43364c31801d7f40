// "Bou UIF lêer" of the journal dialog as logic: the question,
// the report month, the file written, the verdict shown and, for a file the
// UIF office will accept, the hand-over "SendData.inf" for the outside
// sending program; the same for the Namibia social security file
// ("Create SS File"); and the old way of starting that program ("OLD Send UIF
// File - do not use").
#pragma once

#include "returns/uif/declaration/uif_declaration_file.h"

#include <functional>

namespace velder {

class Launcher;
class Prompt;
struct Session;

enum class UifBuildOutcome { NotBuilt, Rejected, Accepted };

// Asks first; with no report month says so and writes nothing.  `write` is the
// writer with whatever the form shows of it.  A file refused for the
// company's UIF reference says what is wrong with the reference; one refused
// for other faults points to the page of errors.  The hand-over file goes to the
// program folder, where the sending program starts.  An Error of the writer
// or the hand-over goes on to the caller.
UifBuildOutcome buildUifDeclaration(Session &session, const QString &payMonth,
                                    const std::function<UifDeclarationFile()> &write);

// "Create SS File": the same steps for the Namibia social
// security file, with its own question and verdicts; "SS" in the hand-over.
UifBuildOutcome buildSocialSecurityFile(Session &session, const QString &payMonth,
                                        const std::function<UifDeclarationFile()> &write);

// Starts "SendData.exe" of the launcher's folder, or says that it is missing.
void startUifSender(Launcher &launcher, Prompt &prompt);

} // namespace velder
