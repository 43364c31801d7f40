// Reading the data root's company name.
#include "returns/emp201/emp201_company.h"

#include "core/session.h"
#include "payrolls/upgrade/upgrade_steps.h"
#include "platform/db/databases.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

const QString CompanyTable = QStringLiteral("FIRMA");

} // namespace

QString emp201CompanyName(Session &session)
{
    // A data root without the table gives an empty name before anything tries to cut or open it.
    if (!session.databases.tableExists(session.dataRoot, CompanyTable))
        return {};
    // Cutting comes before opening, so the row read below is the one that was kept.
    keepFirstRow(session.databases, session.dataRoot, CompanyTable);
    const auto company = openTableIn(session.databases, session.dataRoot, CompanyTable);
    company->first();
    return company->isEmpty() ? QString() : company->field("FirmaNaam").asString();
}

} // namespace velder
