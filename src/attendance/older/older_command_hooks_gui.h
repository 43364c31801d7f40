// The older clock window's processing, resets and hours as its hooks.
#pragma once

namespace velder {

class TForm5000B;

// Sets `form.hooks` of every command of older_clock_commands.h.
void addOlderCommandHooks(TForm5000B &form);

} // namespace velder
