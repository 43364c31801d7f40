// The older clock window's processing, resets and hours as its hooks.
#pragma once

namespace velder {

class OlderClockWindow;

// Sets `form.hooks` of every command of older_clock_commands.h.
void addOlderCommandHooks(OlderClockWindow &form);

} // namespace velder
