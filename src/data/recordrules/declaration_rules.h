// Record rules of the declaration views: the SARS codes' outside code and the
// differences between amounts and what was declared or claimed.
#pragma once

namespace velder {

class DataModule;

void installDeclarationRules(DataModule &data);

} // namespace velder
