// The employee form's hooks.
#include "employees/employeefile/employee_form_wiring_gui.h"

#include "core/session.h"
#include "employees/addemployee/add_employee_wizard_form.h"
#include "employees/addemployee/employee_import_form.h"
#include "employees/dismissal/dismissal_dialog.h"
#include "employees/dismissal/removal_form.h"
#include "employees/dismissal/remove_inactive.h"
#include "employees/employeefile/employee_file.h"
#include "employees/employeefile/employee_form.h"
#include "employees/employeefile/employee_search_form.h"
#include "employees/employeefile/service_record.h"
#include "employees/group/exchange_files_gui.h"
#include "employees/reports/age_analysis_form.h"
#include "employees/reports/available_numbers_form.h"
#include "employees/reports/custom_report_designer_form.h"
#include "employees/reports/employee_lists_gui.h"
#include "platform/forms/show_errors.h"
#include "platform/launcher/desktop_document_opener_gui.h"
#include "platform/launcher/launcher.h"

namespace velder {

namespace {

using FormEntry = void (*)(Session &, DataModule &, QWidget *);

EmployeeFormHook opening(Session &session, DataModule &data, FormEntry entry)
{
    return [&session, &data, entry](QWidget *parent) { entry(session, data, parent); };
}

// The walk names each employee and step in the form's two progress captions.
void removeInactive(Session &session, DataModule &data, QWidget *parent)
{
    auto *form = dynamic_cast<EmployeeForm *>(parent);
    const auto shown = [form](const QString &employee, const QString &step) {
        if (form)
            form->showProgressCaptions(employee, step);
    };
    showingErrors(session.prompt, [&] { runRemoveInactive(session, data, shown); });
    shown({}, {});
}

} // namespace

EmployeeFormHooks employeeFormHooks(Session &session, DataModule &data)
{
    EmployeeFormHooks hooks;
    hooks.addEmployee = opening(session, data, runAddEmployeeWizard);
    hooks.deleteEmployee = opening(session, data, runEmployeeRemoval);
    hooks.search = opening(session, data, runEmployeeSearch);
    hooks.dismiss = opening(session, data, runDismissal);
    hooks.removeInactive = opening(session, data, removeInactive);
    hooks.availableNumbers = opening(session, data, runAvailableNumbers);
    hooks.ageAnalysis = opening(session, data, runAgeAnalysis);
    hooks.customReport = opening(session, data, runCustomReport);
    hooks.importEmployee = opening(session, data, runEmployeeImport);
    hooks.serviceDatesValidation = shownFailures(session, data, validateServiceDates);
    hooks.serviceCorrections = shownFailures(session, data, correctDismissalDates);
    hooks.changeToInactiveIfDismissed = shownFailures(session, data, changeToInactiveIfDismissed);
    hooks.countryCodes = [&session](QWidget *) {
        DesktopDocumentOpener opener;
        showingErrors(session.prompt, [&] { openCountryCodes(session, opener); });
    };
    addExchangeFileHooks(hooks, session, data);
    hooks.fingerprintPrograms = std::make_shared<ProcessLauncher>(session.programFolder);
    addEmployeeListHooks(hooks, session, data);
    return hooks;
}

} // namespace velder
