// FR_NamIrp5MA: the Namibian employee's tax certificate with medical aid, one
// landscape page per pay-sheet row, from the company record, the employee and
// the employee's row of Namibian codes ("NamKodes").
#pragma once

#include "platform/report/positioned_layout.h"

namespace velder {

class TFormdata;

PositionedDocument namibianCertificates(TFormdata &data);

} // namespace velder
