// `PrintTextEnvelopes`: the text pay envelopes or text pay sheets of the paid
// employees inside the print ranges, one block after the other, in the
// company's text format.  With "Print directly to printer" (`METODE`) they go
// straight to the chosen port; otherwise into the work file "TSTAAT.TXT" of
// the payroll folder, written whole, which then goes to the port and is kept
// as a copy "YYYYMMDDn.bbs" for the reprint.
#pragma once

#include "payslips/print/print_options.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace velder {

class PrinterPorts;
class DataModule;
struct Session;

// The four text formats of `Koevert`.
enum class TextPrintFormat { A5, A6, A5Hours, Urb };

// "A5 Teksstaat", "A6 Teksstaat" as written; "A5 Ure Koevert" and "URB
// Formaat" in any case.  Nothing for the report formats.
std::optional<TextPrintFormat> textPrintFormat(const QString &koevert);

inline constexpr char16_t WorkFileName[] = u"TSTAAT.TXT";

// The lines of the selected employees (`payGroups` limits the A5 format
// only).  The A6 envelopes advance the session's `a6EnvelopeCounter` from 1.
QStringList textPrintLines(Session &session, DataModule &data, TextPrintFormat format,
                           const PayGroupRange &payGroups);

// Writes the lines for the session's `printPort` as the payroll's
// "VERWERK.INI" says.  A print that cannot start or fails raises Error.
void printTextEnvelopes(Session &session, DataModule &data, PrinterPorts &ports,
                        TextPrintFormat format, const PayGroupRange &payGroups);

// The first free "YYYYMMDDn.bbs" of the folder (n from 1).  Without a folder
// raises "Error creating backup filename".
QString envelopeBackupName(const QString &payrollFolder, const QDate &today, bool english);

} // namespace velder
