// The employee-file entry: the tables of the employee form, open for its life.
#include "employees/employee_file_gui.h"

#include "data/formdata.h"
#include "employees/employee_form.h"
#include "employees/employee_tables.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "platform/forms/form_pieces_gui.h"
#include "core/session.h"

namespace velder {

namespace {

// The views the form and its tabs show, in the order they are opened.
const std::initializer_list<Table TFormdata::*> EmployeeFileViews = {
    &TFormdata::Table4,  &TFormdata::Table12, &TFormdata::TableScan, &TFormdata::Table45,
    &TFormdata::Table32, &TFormdata::Table33, &TFormdata::Table36,   &TFormdata::Table16,
    &TFormdata::Table10, &TFormdata::Table17, &TFormdata::Table8,    &TFormdata::Table9,
    &TFormdata::Table7,  &TFormdata::Table1,  &TFormdata::Table56,   &TFormdata::Table58,
    &TFormdata::Table13, &TFormdata::Table14, &TFormdata::Table15,   &TFormdata::TableOntslag,
};

void restoreOrder(TFormdata &data)
{
    data.Table12.setIndexName(BrowsingIndex);
    data.Table16.setIndexName(QStringLiteral("Numeries"));
}

} // namespace

EmployeeFileTables::EmployeeFileTables(TFormdata &data) : data_(data)
{
    open_.emplace_back(data.Tablemagt);
    data.Tablemagt.first();
    for (Table TFormdata::*view : EmployeeFileViews)
        open_.emplace_back(data.*view);
    data.Query5.open();
    data.Table12.clearMasterSource();
    data.Table12.setIndexName(BrowsingIndex);
    data.Table12.refresh();
    data.Table16.refresh();
}

EmployeeFileTables::~EmployeeFileTables()
{
    try {
        restoreOrder(data_);
    } catch (const Error &error) {
        // Said, not raised: the tables close all the same.
        data_.session().prompt.error(error.message());
    }
    data_.Query5.close();
}

void runEmployeeFile(Session &session, TFormdata &data, const EmployeeFormHooks &hooks,
                     QWidget *parent)
{
    session.PaySheetOpen = false;
    runEmployeeFileOverPaySheet(session, data, hooks, parent);
}

void runEmployeeFileOverPaySheet(Session &session, TFormdata &data, const EmployeeFormHooks &hooks,
                                 QWidget *parent)
{
    try {
        std::optional<EmployeeFileTables> tables;
        {
            const WaitCursor hourglass;
            tables.emplace(data);
        }
        TFormIndiens form(session, data, hooks, parent);
        form.exec();
    } catch (const Error &error) {
        session.prompt.error(error.message());
    }
}

} // namespace velder
