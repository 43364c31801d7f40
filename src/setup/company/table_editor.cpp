// The raw table editor's tables and its password.
#include "setup/company/table_editor.h"

#include "core/program_settings.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/ini/ini_file.h"
#include "platform/prompt/prompt.h"
#include "platform/secrets/password_hash.h"

#include <QDir>
#include <iterator>

namespace velder {

namespace {

struct RawTable {
    const char *caption;
    Table DataModule::*view;
};

const RawTable RawTables[] = {
    {"Rekening", &DataModule::accounts}, {"Periodes", &DataModule::periods},
    {"BStaat", &DataModule::paySheet},   {"Aanstel", &DataModule::employees},
    {"Firma", &DataModule::company},     {"Kodes", &DataModule::codes},
    {"Skuld1", &DataModule::debts},
};

constexpr int EditorLevel = 5;

// The hash of the original password, so that it is not in the program in clear.
const QString DefaultPasswordHash = QStringLiteral(
    "pbkdf2-sha256$100000$VAv8YeswWqFA0lgq3Dcn+g==$9IpXAIY+Rdi/8k2XVOcXPAf7RaLkPuta2yNqkde55bw=");

QString passwordHash(const QString &programFolder)
{
    return IniFile(QDir(programFolder).filePath(ProgramSettings::FileName))
        .readString(QStringLiteral("Logins"), QStringLiteral("TableEditorPassword"),
                    DefaultPasswordHash);
}

} // namespace

QStringList rawTableCaptions()
{
    QStringList captions;
    for (const RawTable &table : RawTables)
        captions.append(QString::fromLatin1(table.caption));
    return captions;
}

Table &rawTable(DataModule &data, int choice)
{
    return data.*RawTables[choice].view;
}

bool mayEditRawTables(const Session &session)
{
    return session.accessLevel == EditorLevel;
}

bool unlockRawTables(Session &session)
{
    if (!mayEditRawTables(session))
        return false;
    const auto typed = session.prompt.inputText(QStringLiteral("Password Dialog"),
                                                QStringLiteral("Enter password:"), {}, true);
    return typed && verifyPassword(*typed, passwordHash(session.programFolder));
}

} // namespace velder
