// The "E&quity" hooks.
#include "incentives/equity/equity_menu_gui.h"

#include "core/session.h"
#include "incentives/equity/equity_layouts.h"
#include "incentives/equity/equity_reports.h"
#include "incentives/equity/general_equity_file.h"
#include "platform/forms/show_errors.h"
#include "platform/launcher/desktop_document_opener_gui.h"
#include "platform/report/report_preview_dialog.h"

#include <memory>

namespace velder {

namespace {

using H = EmployeeFormHooks;

const struct {
    EmployeeFormHook EmployeeFormHooks::*hook;
    const char *item;
} ReportHooks[] = {
    {&H::equityCategories, "Occupational Categories including disabilities"},
    {&H::equityCategoriesDisabled, "Occupational Categories with disabilities only"},
    {&H::equityLevels, "Occupational Levels including disabilities"},
    {&H::equityLevelsDisabled, "Occupational Levels with disabilities only"},
    {&H::equityOperational, "Operational"},
    {&H::equitySupportive, "Supportive"},
    {&H::recruited, "Recruited including disabilities"},
    {&H::recruitedDisabled, "Recruited with disabilities only"},
    {&H::promoted, "Promoted including disabilities"},
    {&H::promotedDisabled, "Promoted with disabilities only"},
    {&H::terminated, "Terminated including disabilities"},
    {&H::terminatedDisabled, "Terminated with disabilities only"},
    {&H::terminationsAll, "All"},
    {&H::terminationsDisabled, "Disabilities only"},
    {&H::trainedCategories, "Categories - All"},
    {&H::trainedCategoriesDisabled, "Categories - disabilities only"},
    {&H::trainedLevels, "Levels - All"},
    {&H::trainedLevelsDisabled, "Levels - disabilities only"},
};

} // namespace

void addEquityHooks(EmployeeFormHooks &hooks, Session &session, DataModule &data,
                    const EquityOutlets &outlets)
{
    for (const auto &each : ReportHooks) {
        const EquityReportItem &item = equityReportItem(QString::fromUtf8(each.item));
        hooks.*each.hook = [&session, &data, &item, outlets](QWidget *parent) {
            showingErrors(session.prompt, [&] {
                outlets.preview(equityLayout(item.table, countEquity(data, item)), parent);
            });
        };
    }
    hooks.generalEquityReport = [&session, &data, outlets](QWidget *) {
        showingErrors(session.prompt,
                      [&] { runGeneralEquityReport(session, data, outlets.opener()); });
    };
}

void addEquityHooks(EmployeeFormHooks &hooks, Session &session, DataModule &data)
{
    auto opener = std::make_shared<DesktopDocumentOpener>();
    addEquityHooks(hooks, session, data,
                   {[&session](const Report &report, QWidget *parent) {
                        previewReport(report, session.prompt, parent);
                    },
                    [opener]() -> DocumentOpener & { return *opener; }});
}

} // namespace velder
