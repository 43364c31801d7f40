// Preparing a payslip run's document.
#include "payslips/print/layouts/payslip_runs.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payslips/print/payslip_sources.h"
#include "payslips/print/print_selection.h"

namespace velder {

namespace {

// Builds the document for one payslip run. The tables are opened, the rules shared by all
// employees are fixed once, and the pay sheet is then walked inside the print selection, with the
// sources moved along row by row. Plain kinds gather their blocks in one layout, while piecework
// kinds first collect the bundle lines and then fill a layout per employee.
bool showsPiecework(PayslipKind kind)
{
    return kind == PayslipKind::A5Piecework || kind == PayslipKind::WithPiecework;
}

// Leaves the pay sheet past its last row, so a caller that walks it afterwards has to call first()
// again.
QList<int> selectedNumbers(Table &paySheet)
{
    QList<int> numbers;
    for (paySheet.first(); !paySheet.eof(); paySheet.next())
        numbers.append(int(paySheet.field("Nommer").asInteger()));
    return numbers;
}

} // namespace

const PayslipKindInfo &payslipKind(PayslipKind kind)
{
    for (const PayslipKindInfo &info : PayslipKinds)
        if (info.kind == kind)
            return info;
    // A kind missing from the table falls back to the first entry, one payslip per page.
    return PayslipKinds[0];
}

PositionedDocument preparePayslips(Session &session, DataModule &data, PayslipKind kind,
                                   const PrintOptions &options)
{
    const PayslipKindInfo &info = payslipKind(kind);
    ScopedOpen company(data.company), accounts(data.accounts), paySheet(data.paySheet);
    PayslipRules rules{options, session.payslipBalances, natureMarkers(data.accounts),
                       session.now().date()};
    PositionedDocument document{QString::fromLatin1(info.caption), {}};
    PayslipSources sources(data);
    withPrintSelection(data, options, [&] {
        // Collected inside the selection, because the numbers come from walking the pay sheet
        // while it is narrowed to the chosen employees.
        const QHash<int, QList<PieceworkLine>> piecework =
            showsPiecework(kind) ? collectPiecework(data, selectedNumbers(data.paySheet))
                                 : QHash<int, QList<PieceworkLine>>();
        PositionedLayout all = emptyPayslipLayout(info.layout);
        for (data.paySheet.first(); !data.paySheet.eof(); data.paySheet.next()) {
            sources.followPaySheet();
            if (!showsPiecework(kind)) {
                addPayslipBlock(all, info.layout, sources, rules);
                continue;
            }
            PositionedLayout own = emptyPayslipLayout(info.layout);
            // An employee without posted piecework is not in the hash; value() then gives an empty
            // list, which still produces one block.
            addPayslipBlock(own, info.layout, sources, rules, piecework.value(sources.number()));
            document.layouts.append(own);
        }
        // Three employees give one layout for a plain kind and three for a piecework kind. With
        // nobody selected, a piecework kind still appends the empty layout, so the document has at
        // least one.
        if (!showsPiecework(kind) || document.layouts.isEmpty())
            document.layouts.append(all);
    });
    return document;
}

} // namespace velder
