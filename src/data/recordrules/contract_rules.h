// Record rules of the employment-contract types and their languages: every
// type gets the three standard languages, and the Afrikaans and English
// language rows cannot be changed.
#pragma once

namespace velder {

class DataModule;

void installContractRules(DataModule &data);

} // namespace velder
