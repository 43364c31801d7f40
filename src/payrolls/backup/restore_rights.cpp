// Checking the login before a restore.
#include "payrolls/backup/restore_rights.h"

#include "platform/db/databases.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

namespace velder {

bool loginMayRestore(const Databases &databases, Prompt &prompt)
{
    try {
        databases.requireOwnerRole(QStringLiteral("restore a backup"));
        return true;
    } catch (const Error &error) {
        prompt.error(error.message());
        return false;
    }
}

} // namespace velder
