// The text print run's drivers and its output.
#include "payslips/print/textenvelopes/text_envelope_run.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/print/print_selection.h"
#include "payslips/print/textenvelopes/text_envelopes.h"
#include "payslips/print/textenvelopes/urb_pay_sheet.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/printport/printer_ports.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFileInfo>

namespace velder {

// Recognises the text formats by their stored names and carries out a text print run.
// printTextEnvelopes first has textPrintLines compose the whole run, which opens and refreshes the
// tables and turns the selected pay sheet rows into blocks one by one. The finished lines then go
// either straight to the port, or into the work file and a dated copy before the port. The place
// in the A6 cycle is kept in the session, so it is set back at the start of an A6 run and moves on
// with the envelopes.
std::optional<TextPrintFormat> textPrintFormat(const QString &koevert)
{
    if (koevert == u"A5 Teksstaat")
        return TextPrintFormat::A5;
    if (koevert == u"A6 Teksstaat")
        return TextPrintFormat::A6;
    if (koevert.compare(u"A5 Ure Koevert", Qt::CaseInsensitive) == 0)
        return TextPrintFormat::A5Hours;
    if (koevert.compare(u"URB Formaat", Qt::CaseInsensitive) == 0)
        return TextPrintFormat::Urb;
    return std::nullopt;
}

namespace {

// The next place in the A6 envelopes' cycle of four.
int nextA6Place(int place)
{
    // Places 1, 2 and 3 go up by one; place 4 gives 4 % 4 + 1 = 1 and starts the next cycle.
    return place % 4 + 1;
}

QStringList oneBlock(Session &session, TextPrintFormat format, const TextEnvelopeValues &values,
                     const TextEnvelopeOptions &options)
{
    switch (format) {
    case TextPrintFormat::A5:
        return textEnvelopeA5(values, options);
    case TextPrintFormat::A5Hours:
        return textEnvelopeA5Hours(values, options);
    case TextPrintFormat::A6: {
        // The block is composed with the present place before the counter moves on; the other way
        // round, the first envelope would get the spacing of the second.
        const QStringList lines =
            textEnvelopeA6(values, options.english, session.a6EnvelopeCounter);
        session.a6EnvelopeCounter = nextA6Place(session.a6EnvelopeCounter);
        return lines;
    }
    case TextPrintFormat::Urb:
        return writeTextPaySheet(values);
    }
    return {};
}

} // namespace

QStringList textPrintLines(Session &session, DataModule &data, TextPrintFormat format,
                           const PayGroupRange &payGroups)
{
    // These are declared before the envelope source, so they are destroyed after it and the tables
    // it reads stay open while it works.
    const ScopedOpen company(data.company), accounts(data.accounts), paySheet(data.paySheet);
    // What another computer changed since the tables were opened is printed too.
    for (Table *table : {&data.company, &data.accounts, &data.paySheet})
        table->refresh();
    PrintOptions options;
    // The other formats keep the default pay group limits, whatever range was passed in.
    if (format == TextPrintFormat::A5) {
        options.firstPayGroup = payGroups.first;
        options.lastPayGroup = payGroups.last;
    }
    if (format == TextPrintFormat::A6)
        session.a6EnvelopeCounter = 1;
    TextEnvelopeSource source(data);
    QStringList lines;
    // The loop starts at the row it finds and moves the same table that the source reads, so
    // source.values() belongs to the row the loop stands on.
    withPrintSelection(data, options, [&] {
        for (Table &rows = data.paySheet; !rows.eof(); rows.next())
            lines += oneBlock(session, format, source.values(), source.options());
    });
    return lines;
}

namespace {

void sayNothingSelected(Session &session)
{
    session.prompt.inform(pick(session.english,
                               QStringLiteral("Daar is geen betaalstate om te druk nie: geen "
                                              "betaalde werker val binne die keuses nie."),
                               QStringLiteral("There are no pay sheets to print: no paid "
                                              "employee falls inside the ranges chosen.")));
}

} // namespace

void printTextEnvelopes(Session &session, DataModule &data, PrinterPorts &ports,
                        TextPrintFormat format, const PayGroupRange &payGroups)
{
    const QStringList lines = textPrintLines(session, data, format, payGroups);
    const bool direct = readTextPrintSettings(session.payrollFolder).printDirect;
    const QString workFile = QDir(session.payrollFolder).filePath(QString::fromUtf16(WorkFileName));
    // On the file route the work file is written even without lines, so that it does not keep the
    // envelopes of an earlier run. No copy is made and nothing goes to the port.
    if (lines.isEmpty()) {
        if (!direct)
            writeAnsiLines(workFile, lines);
        sayNothingSelected(session);
        return;
    }
    // Direct printing leaves neither a work file nor a copy, so such a run cannot be reprinted
    // from the folder.
    if (direct) {
        ports.send(session.printPort, ansiText(lines));
        return;
    }
    writeAnsiLines(workFile, lines);
    // The copy is written before the port is used, so it is there for the reprint even if printing
    // then fails.
    writeAnsiLines(envelopeBackupName(session.payrollFolder, session.now().date(), session.english),
                   lines);
    ports.printFile(session.printPort, workFile);
}

// The folder is checked first because QDir takes an empty path as the current directory. The
// number is the lowest one free: with 1 and 3 taken for the day it gives 2. The name is not
// reserved, so the caller has to write the file before asking for another.
QString envelopeBackupName(const QString &payrollFolder, const QDate &today, bool english)
{
    if (payrollFolder.isEmpty() || !QFileInfo(payrollFolder).isDir())
        throw Error(pick(
            english, QStringLiteral("Daar was 'n fout met die skep van 'n rugsteun l\u00EAernaam"),
            QStringLiteral("Error creating backup filename")));
    const QDir folder(payrollFolder);
    const QString day = today.toString(QStringLiteral("yyyyMMdd"));
    for (int n = 1;; ++n) {
        const QString path = folder.filePath(day + QString::number(n) + QStringLiteral(".bbs"));
        if (!QFileInfo::exists(path))
            return path;
    }
}

} // namespace velder
