// The pay sheet's hooks into the forms of the setup and the employee file.
#pragma once

#include "payrun/pay_sheet_hooks.h"

namespace velder {

class TFormdata;
struct Session;

PaySheetHooks paySheetHooks(Session &session, TFormdata &data);

} // namespace velder
