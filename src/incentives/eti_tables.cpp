// Opening and closing the ETI form's views.
#include "incentives/eti_tables.h"

#include "core/session.h"
#include "data/formdata.h"
#include "employees/employee_tables.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

// In the order the entry opens them.
const std::initializer_list<Table TFormdata::*> EtiViews = {
    &TFormdata::Table6,        &TFormdata::TableR_nuut,      &TFormdata::Table12,
    &TFormdata::TableEti,      &TFormdata::Table16,          &TFormdata::Table21,
    &TFormdata::Table1,        &TFormdata::Table_ETI,        &TFormdata::Table_ETIsummary,
    &TFormdata::TableETI_pers, &TFormdata::table_bstaat1_nuut, &TFormdata::TableOntslag,
    &TFormdata::Table_etirep1,
};

} // namespace

EtiTables::EtiTables(TFormdata &data) : data_(data)
{
    data.Table12.clearMasterSource();
    data.Table12.setIndexName(ByNumberIndex);
    for (Table TFormdata::*view : EtiViews)
        open_.emplace_back(data.*view);
    if (!data.Tablemagt.isActive())
        data.Tablemagt.open();
}

EtiTables::~EtiTables()
{
    try {
        data_.Table12.setIndexName(BrowsingIndex);
    } catch (const Error &error) {
        // Said, not raised: the views close all the same.
        data_.session().prompt.error(error.message());
    }
}

} // namespace velder
