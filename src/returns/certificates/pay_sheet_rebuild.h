// "Skep Uitstaande Betaallêers" (`rebuildPaySheetButton`, step "4."): the pay
// sheet rebuilt for the certificates.  Every master employee's row goes and
// each one in service during the tax period gets a fresh row; rows of
// numbers the master lacks stay.  One transaction.
#pragma once

namespace velder {

class DataModule;

// Gives whether it ran (not declined).
bool rebuildCertificatePaySheet(DataModule &data);

} // namespace velder
