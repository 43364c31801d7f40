// The hooks of the lists, checks, clean-ups and blacklist.
#include "employees/reports/employee_lists_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/blacklist/blacklist.h"
#include "employees/group/master_cleanups.h"
#include "employees/personnel/confidential_records.h"
#include "employees/reports/duplicate_checks.h"
#include "employees/reports/employee_lists.h"
#include "platform/forms/show_errors.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

using MasterTool = void (*)(Session &, Table &);

EmployeeFormHook overMaster(Session &session, DataModule &data, MasterTool tool)
{
    return [&session, &data, tool](QWidget *) {
        showingErrors(session.prompt, [&] { tool(session, data.employees); });
    };
}

// A report built and handed to the preview; nothing when it was not given.
EmployeeFormHook previewed(Session &session, const ReportPreview &preview,
                           std::function<std::optional<Report>()> build)
{
    return [&session, preview, build = std::move(build)](QWidget *parent) {
        showingErrors(session.prompt, [&] {
            const std::optional<Report> report = build();
            if (!report)
                return;
            if (preview)
                preview(*report);
            else
                previewReport(*report, session.prompt, parent);
        });
    };
}

} // namespace

EmployeeFormHook shownFailures(Session &session, DataModule &data,
                               void (*tool)(Session &, DataModule &))
{
    return [&session, &data, tool](QWidget *) {
        showingErrors(session.prompt, [&] { tool(session, data); });
    };
}

void addEmployeeListHooks(EmployeeFormHooks &hooks, Session &session, DataModule &data,
                          ReportPreview preview)
{
    const auto report = [&](std::function<std::optional<Report>()> build) {
        return previewed(session, preview, std::move(build));
    };
    hooks.startDismissalReport = report([&] { return startAndDismissalSummary(session, data); });
    hooks.profileReport = report([&] { return profileOfRange(session, data); });
    hooks.tariffReport = report([&] { return std::optional(tariffReport(data, false)); });
    hooks.tariffReportAll = report([&] { return std::optional(tariffReport(data, true)); });
    // Confidential records print only at the levels that may read them.
    const auto confidential = [&](std::function<Report()> build) {
        return report([&session, build = std::move(build)]() -> std::optional<Report> {
            if (!confidentialRecordsReadable(session.accessLevel)) {
                session.prompt.inform(QString::fromLatin1(RecordsRefused));
                return std::nullopt;
            }
            return build();
        });
    };
    hooks.warningsOfCurrent = confidential([&] { return warningsReport(data, false); });
    hooks.warningsOfAll = confidential([&] { return warningsReport(data, true); });
    hooks.debitNotes =
        confidential([&] { return askedBehaviourNotes(data, BehaviourNotes::Debits); });
    hooks.creditNotes =
        confidential([&] { return askedBehaviourNotes(data, BehaviourNotes::Credits); });
    hooks.notesOfCurrent = report([&] { return std::optional(notesReport(data, false)); });
    hooks.notesOfAll = report([&] { return std::optional(notesReport(data, true)); });
    hooks.findDuplicateIds = shownFailures(session, data, findDuplicateIdNumbers);
    hooks.findDuplicateBankAccounts = shownFailures(session, data, findDuplicateBankAccounts);
    hooks.clearIdNumbers = overMaster(session, data, clearIdNumbers);
    hooks.clearIdNumbersWithPassport = overMaster(session, data, clearIdNumbersWithPassport);
    hooks.removeCommasInNames = overMaster(session, data, removeCommasInNames);
    hooks.blacklistEmployee = shownFailures(session, data, blacklistCurrentEmployee);
    hooks.checkBlacklisted = shownFailures(session, data, checkCurrentEmployeeListed);
}

} // namespace velder
