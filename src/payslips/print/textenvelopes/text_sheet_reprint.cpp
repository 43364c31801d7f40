// Listing and printing the kept text pay sheets.
#include "payslips/print/textenvelopes/text_sheet_reprint.h"

#include "core/session.h"
#include "payslips/print/print_port_choice.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/printport/printer_ports.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QDir>

namespace velder {

// Finds the kept ".bbs" copies of a payroll folder, gives one back as text, and prints a whole
// copy or a selection from it. Both ways of printing ask for the port first and stop without one.
// A copy is opened only by a name in the folder's current listing, while a selection is written to
// a file of its own and printed from there.
QStringList reprintFiles(const QString &payrollFolder)
{
    return QDir(payrollFolder).entryList({QStringLiteral("*.bbs")}, QDir::Files, QDir::Name);
}

namespace {

// The folder is listed anew at each call, so a copy deleted meanwhile raises Error here. The
// listing holds bare file names, so a name with a folder in it does not match.
QString listedPath(const QString &payrollFolder, const QString &name)
{
    if (!reprintFiles(payrollFolder).contains(name))
        throw Error(QStringLiteral("\"%1\" is not one of the pay sheets kept in \"%2\".")
                        .arg(name, payrollFolder));
    return QDir(payrollFolder).filePath(name);
}

enum class Refusal { Error, Warning };

// The port of a reprint; nothing, said as `refusal`, when neither was chosen.
std::optional<QString> reprintPort(Session &session, Refusal refusal)
{
    std::optional<QString> port = askPrintPort(session.prompt, session.english);
    if (!port) {
        const QString text = pick(
            session.english, QStringLiteral("Daar word slegs voorsiening gemaak vir LPT1 en LPT2"),
            QStringLiteral("LPT1 and LPT2 is the only ports that can be used"));
        if (refusal == Refusal::Error)
            session.prompt.error(text);
        else
            session.prompt.warn(text);
        return std::nullopt;
    }
    // The choice stays in the session, so later text envelope runs use this port too.
    session.printPort = *port;
    return port;
}

} // namespace

QString reprintText(const QString &payrollFolder, const QString &name)
{
    return readAnsiLines(listedPath(payrollFolder, name)).join(u'\n');
}

void printSheetFile(Session &session, PrinterPorts &ports, const QString &name)
{
    const std::optional<QString> port = reprintPort(session, Refusal::Error);
    // With no file kept there is nothing to print.
    if (port && !name.isEmpty())
        ports.printFile(*port, listedPath(session.payrollFolder, name));
}

void printSheetSelection(Session &session, PrinterPorts &ports, const QString &selection)
{
    const std::optional<QString> port = reprintPort(session, Refusal::Warning);
    if (!port)
        return;
    // Dropping the carriage returns makes both kinds of line end alike: "a\r\nb\r\n" splits into
    // "a", "b" and an empty last entry. Even an empty selection gives one entry, so last() has
    // something to look at.
    QStringList lines = QString(selection).remove(u'\r').split(u'\n');
    // A selection that ends at a line's end holds no further, empty line.
    if (lines.last().isEmpty())
        lines.removeLast();
    const QString path =
        QDir(session.payrollFolder).filePath(QString::fromUtf16(SelectionFileName));
    writeAnsiLines(path, lines);
    ports.printFile(*port, path);
}

} // namespace velder
