// The employer's signature picture that the UI-19 forms print.
//
// Each payroll keeps it in its folder under the program folder (the program
// folder followed by the payroll's name): a copy of the chosen picture named
// "EmployerSignature" with the picture's extension, and "SignatureSettings.ini"
// [Signature] with Path (the copy's full path) and UseSignature.
#pragma once

#include <QString>
#include <optional>

namespace velder {

class Prompt;
struct Session;

inline const QString SignatureSettingsFile = QStringLiteral("SignatureSettings.ini");

struct SignatureSetting {
    QString path;
    bool use = false;
};

// The open payroll's folder under the program folder.
QString signatureFolder(const Session &session);

// Nothing when the folder has no "SignatureSettings.ini".
std::optional<SignatureSetting> readSignatureSetting(const QString &folder);

// Copies the picture over any earlier copy of the same extension and records
// it with the "Use Signature" state.  When the copy fails it shows "Failed to
// copy and rename the image.", leaves the settings as they were and returns
// false.
bool importSignature(Prompt &prompt, const QString &folder, const QString &picture, bool use);

// Writes UseSignature at once, making the file when there is none.
void writeUseSignature(const QString &folder, bool use);

// Forgets the picture: removes Path and writes UseSignature false, when the
// settings file exists.
void clearSignature(const QString &folder);

} // namespace velder
