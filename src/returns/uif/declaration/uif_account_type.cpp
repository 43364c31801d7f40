// The account-type words and their codes.
#include "returns/uif/declaration/uif_account_type.h"

namespace velder {

namespace {

// Five characters each: "BOND " takes its blank, so the word alone at the
// end of the text is not found.
const struct {
    const char *word;
    const char *code;
} AccountTypeWords[] = {
    {"LOPEN", "01"}, {"CURRE", "01"}, {"SPAAR", "02"}, {"SAVIN", "02"}, {"TRANS", "03"},
    {"VERBA", "04"}, {"BOND ", "04"}, {"AANDE", "06"}, {"SHARE", "06"},
};

constexpr int WordLength = 5;
constexpr int LastStart = 5;

} // namespace

QString uifAccountTypeCode(const QString &accountType)
{
    const QString capitals = accountType.toUpper();
    QString code;
    for (int start = 0; start < LastStart; ++start) {
        const QString five = capitals.mid(start, WordLength);
        for (const auto &type : AccountTypeWords)
            if (five == QLatin1String(type.word))
                code = QString::fromLatin1(type.code);
    }
    return code;
}

} // namespace velder
