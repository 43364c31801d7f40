// FR_NamIrp5 and FR_NamIrp5MA: the Namibian employee's tax certificate, one
// landscape page per pay-sheet row, from the company record, the employee and
// the employee's row of Namibian codes ("NamKodes"); the second adds the
// medical-aid contributions and deductions.
#pragma once

#include "platform/report/positioned_layout.h"

namespace velder {

class DataModule;

enum class MedicalAidLines { Without, With };

PositionedDocument namibianCertificates(DataModule &data, MedicalAidLines medicalAid);

} // namespace velder
