// Opening and closing the ETI form's views.
#include "incentives/etiform/eti_tables.h"

#include "core/session.h"
#include "data/data_module.h"
#include "employees/employee_tables.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// In the order the entry opens them.
const std::initializer_list<Table DataModule::*> EtiViews = {
    &DataModule::periods,
    &DataModule::reconciliation,
    &DataModule::employees,
    &DataModule::etiSplit,
    &DataModule::paySheet,
    &DataModule::transactions,
    &DataModule::accounts,
    &DataModule::etiReport,
    &DataModule::etiMonths,
    &DataModule::etiReportOfEmployees,
    &DataModule::paymentHistoryRows,
    &DataModule::dismissals,
    &DataModule::etiReportSummary,
};

} // namespace

EtiTables::EtiTables(DataModule &data) : data_(data)
{
    data.employees.clearMasterSource();
    data.employees.setIndexName(ByNumberIndex);
    for (Table DataModule::*view : EtiViews)
        open_.emplace_back(data.*view);
    if (!data.company.isActive())
        data.company.open();
}

EtiTables::~EtiTables()
{
    try {
        data_.employees.setIndexName(BrowsingIndex);
    } catch (const Error &error) {
        // Said, not raised: the views close all the same.
        data_.session().prompt.error(error.message());
    }
}

} // namespace velder
