// The Procedure tab's four processing buttons (and the hidden menu items
// "Reset and &Process" and "Process sel. data"), plugged into `form.hooks`.
#pragma once

namespace velder {

class TForm5000A;

void addPunchProcessingHooks(TForm5000A &form);

} // namespace velder
