// The employee-file entry: the tables of the employee form, open for its life.
#include "employees/employeefile/employee_file_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/employee_tables.h"
#include "employees/employeefile/employee_form.h"
#include "platform/error.h"
#include "platform/forms/pieces/form_pieces_gui.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// The views the form and its tabs show, in the order they are opened.
const std::initializer_list<Table DataModule::*> EmployeeFileViews = {
    &DataModule::workgroups,
    &DataModule::employees,
    &DataModule::idScans,
    &DataModule::payrollCreator,
    &DataModule::promotions,
    &DataModule::courses,
    &DataModule::employeesSecondView,
    &DataModule::paySheet,
    &DataModule::jobTitles,
    &DataModule::employeeNotes,
    &DataModule::grades,
    &DataModule::departments,
    &DataModule::banks,
    &DataModule::accounts,
    &DataModule::dutiesPerformed,
    &DataModule::jobTitleDuties,
    &DataModule::warnings,
    &DataModule::commendations,
    &DataModule::personalNotes,
    &DataModule::dismissals,
};

void restoreOrder(DataModule &data)
{
    data.employees.setIndexName(BrowsingIndex);
    data.paySheet.setIndexName(QStringLiteral("Numeries"));
}

} // namespace

EmployeeFileTables::EmployeeFileTables(DataModule &data) : data_(data)
{
    open_.emplace_back(data.company);
    data.company.first();
    for (Table DataModule::*view : EmployeeFileViews)
        open_.emplace_back(data.*view);
    data.activeEmployees.open();
    data.employees.clearMasterSource();
    data.employees.setIndexName(BrowsingIndex);
    data.employees.refresh();
    data.paySheet.refresh();
}

EmployeeFileTables::~EmployeeFileTables()
{
    try {
        restoreOrder(data_);
    } catch (const Error &error) {
        // Said, not raised: the tables close all the same.
        data_.session().prompt.error(error.message());
    }
    data_.activeEmployees.close();
}

void runEmployeeFile(Session &session, DataModule &data, const EmployeeFormHooks &hooks,
                     QWidget *parent)
{
    session.paySheetOpen = false;
    runEmployeeFileOverPaySheet(session, data, hooks, parent);
}

void runEmployeeFileOverPaySheet(Session &session, DataModule &data, const EmployeeFormHooks &hooks,
                                 QWidget *parent)
{
    try {
        std::optional<EmployeeFileTables> tables;
        {
            const WaitCursor hourglass;
            tables.emplace(data);
        }
        EmployeeForm form(session, data, hooks, parent);
        form.exec();
    } catch (const Error &error) {
        session.prompt.error(error.message());
    }
}

} // namespace velder
