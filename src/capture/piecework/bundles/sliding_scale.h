// The bundle's sliding-scale method, changed only when the clerk agrees.
#pragma once

namespace velder {

class Prompt;
class DataModule;

// Asks "Change sliding scale?"; Yes stores the chosen method.  Returns the
// method the selectors show afterwards: the stored one.
int changeSlidingScale(Prompt &prompt, DataModule &data, int chosen);

// The stored method of the current bundle; -1 when none was chosen.
int storedSlidingScale(DataModule &data);

} // namespace velder
