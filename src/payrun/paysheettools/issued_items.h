// The clothing and tools issued to employees: flags of the employee master
// (`BKlere1`, `Bklere2`..`Bklere9`, `Bklere0` for clothing items 1..10,
// `Tool1`..`Tool9`, `Tool0` for tools 1..10), ticked or cleared for every
// employee of the pay sheet inside the company's ranges of work teams
// (`BWspan`..`EWspan`, in text order) and numbers (`BKlok`..`EKlok`), paid
// or not.
#pragma once

#include <QString>

namespace velder {

class DataModule;

// The master flag of an item choice: 1..10 clothing, 11..20 tools.
QString issuedItemField(int choice);

// One transaction; the data module's employee master shows the change.
void markIssuedItem(DataModule &data, int choice, bool issued);

} // namespace velder
