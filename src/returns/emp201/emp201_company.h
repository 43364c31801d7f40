// The data root's company record as the EMP201 history takes it: the table is
// first cut back to its first row, which names the company in the form's
// caption and under the printouts' titles.
#pragma once

#include <QString>

namespace velder {

struct Session;

// `FirmaNaam` of the data root's company record; empty when there is none.
QString emp201CompanyName(Session &session);

} // namespace velder
