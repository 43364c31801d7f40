// The current period's reports: options, rows, preview.
#include "payslips/reports/current_period_reports_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payslips/print/print_options_dialog.h"
#include "payslips/reports/account_prints.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// A preview function given by the caller takes the report; otherwise the standard dialog opens
// over the parent, with messages going to the session's prompt.
void show(Session &session, const Report &report, QWidget *parent, const ReportPreview &preview)
{
    if (preview)
        preview(report);
    else
        previewReport(report, session.prompt, parent);
}

bool isSpreadsheet(CurrentPeriodList list)
{
    return list == CurrentPeriodList::SumEarnings || list == CurrentPeriodList::SumDeductions;
}

// Hides the debt dialog however the print ends.
class DebtDialogShown {
public:
    // Keeps a reference, so the DebtDialogBeside must outlive this object. Either of its functions
    // may be empty and is then skipped.
    explicit DebtDialogShown(const DebtDialogBeside &dialog) : dialog_(dialog)
    {
        if (dialog_.show)
            dialog_.show();
    }
    // Runs on an early return and on an exception as well, so the callers need no hiding code of
    // their own.
    ~DebtDialogShown()
    {
        if (dialog_.hide)
            dialog_.hide();
    }
    // A copy would hide the dialog a second time, and possibly too early.
    DebtDialogShown(const DebtDialogShown &) = delete;
    DebtDialogShown &operator=(const DebtDialogShown &) = delete;

private:
    const DebtDialogBeside &dialog_;
};

} // namespace

void runCurrentPeriodList(Session &session, DataModule &data, CurrentPeriodList list,
                          QWidget *parent, const ReportPreview &preview)
{
    // Only the two spreadsheets ask for print options. The question comes before any row is read,
    // and a refusal ends the call without a report.
    if (isSpreadsheet(list) && !showPrintOptions(session, data, PrintOptionsParts(), parent))
        return;
    show(session, currentPeriodList(data, list, data.payrollNameForReports.stelselNaam()), parent,
         preview);
}

void runStatutoryReconciliation(Session &session, DataModule &data, QWidget *parent,
                                const ReportPreview &preview)
{
    show(session, statutoryReconciliation(data), parent, preview);
}

void runAccountDetails(Session &session, DataModule &data, PrinterPorts &ports,
                       const QString &accountName, const DebtDialogBeside &debtDialog,
                       QWidget *parent, const ReportPreview &preview)
{
    // The account is settled before the debt dialog appears, so if this throws the dialog is never
    // shown.
    const ChosenAccount account = chooseAccount(data, accountName);
    // Lives until the function returns, so the dialog stays up during the question and the preview
    // too.
    const DebtDialogShown shown(debtDialog);
    // Text printing ends here: it neither asks whether to print for all nor uses the preview.
    if (printsAccountAsText(data)) {
        printAccountText(session, data, ports, account);
        return;
    }
    const bool all = session.prompt.ask(pick(session.english, QStringLiteral("Druk vir almal"),
                                             QStringLiteral("Print for all")),
                                        QuestionKind::Confirmation, Buttons::YesNo) == Answer::Yes;
    // Left empty it means all employees. After any answer but Yes it holds the number on the
    // current pay-sheet row, so the cursor decides who is printed.
    std::optional<int> employee;
    if (!all)
        employee = int(data.paySheet.field("Nommer").asInteger());
    show(session, accountDetailsReport(data, account, employee), parent, preview);
}

// `chooseOptions` is called without a test and must not be empty.
void runAccountSummary(Session &session, DataModule &data, const QString &accountName,
                       const std::function<bool()> &chooseOptions, QWidget *parent,
                       const ReportPreview &preview)
{
    // Checked first, so without an account no rows are gathered and no options are asked.
    if (accountName.isEmpty())
        throw Error(NoAccountChosen);
    // Gathered before the options run and not again afterwards; only the account shown with them
    // is looked up a second time.
    const QList<AccountSummaryRow> rows =
        accountSummaryRows(data, chooseAccount(data, accountName).number);
    if (!chooseOptions())
        return;
    // The options may have moved the accounts.
    const ChosenAccount account = chooseAccount(data, accountName);
    show(session, accountSummaryPrint(data, account, rows), parent, preview);
}

} // namespace velder
