// The dot-matrix direct print.
#include "payslips/print/textenvelopes/dot_matrix_print.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/print/print_selection.h"
#include "payslips/print/textenvelopes/dot_matrix_sheet.h"
#include "platform/printport/printer_ports.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

namespace velder {

namespace {

bool yes(Prompt &prompt, const QString &question)
{
    return prompt.ask(question, QuestionKind::Confirmation, Buttons::YesNo) == Answer::Yes;
}

std::optional<QString> chooseDotMatrixPort(Prompt &prompt)
{
    for (const char16_t *port : {Lpt1, Lpt2}) {
        const QString name = QString::fromUtf16(port);
        if (yes(prompt, QStringLiteral("Print to %1?").arg(name)))
            return name;
    }
    prompt.error(QStringLiteral("Printing is only allowed on LPT1 and LPT2"));
    return std::nullopt;
}

} // namespace

QStringList dotMatrixLines(DataModule &data, const PrintOptions &options, bool balances)
{
    const ScopedOpen company(data.company), accounts(data.accounts), paySheet(data.paySheet);
    // What another computer changed since the tables were opened is printed too.
    for (Table *table : {&data.company, &data.accounts, &data.paySheet})
        table->refresh();
    TextEnvelopeSource source(data);
    QStringList lines;
    withPrintSelection(data, options, [&] {
        for (Table &rows = data.paySheet; !rows.eof(); rows.next())
            lines += balances ? dotMatrixWithB(source.values(), options.hideAvailableLeave)
                              : dotMatrixWithoutB(source.values(), options.hideAvailableLeave);
    });
    return lines;
}

void printDotMatrixSheets(Session &session, DataModule &data, const DotMatrixServices &services)
{
    Prompt &prompt = session.prompt;
    if (!yes(prompt, QStringLiteral("Print pay sheets?")))
        return;
    const std::optional<PrintOptions> options = services.showOptions();
    if (!options)
        return;
    const std::optional<QString> port = chooseDotMatrixPort(prompt);
    if (!port)
        return;
    const bool balances = yes(prompt, QStringLiteral("Print balance?"));
    const QStringList lines = dotMatrixLines(data, *options, balances);
    if (lines.isEmpty()) {
        prompt.inform(QStringLiteral("There are no pay sheets to print: no paid employee falls "
                                     "inside the ranges chosen."));
        return;
    }
    services.ports.send(*port, ansiText(lines));
}

} // namespace velder
