// `ConfirmCertificates`: the question of the hidden "Druk sertifikate" and
// "Besigtig sertifikate" buttons.  The certificates themselves are neither
// printed nor shown; a Yes leaves the pay sheet on its first row.
#pragma once

namespace velder {

class DataModule;

enum class CertificateUse { View, Print };

// Gives whether the person said Yes.
bool confirmCertificates(DataModule &data, CertificateUse use);

} // namespace velder
