// Record rules of the contract types (contractTypes) and their languages (contractLanguages).
#include "data/recordrules/contract_rules.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"

namespace velder {

namespace {

const char *const StandardLanguages[] = {"Afrikaans", "Engels", "Tswana"};

// Gives every contract type without languages the three standard ones.  The
// walk moves the types' cursor, so it returns to the type just posted.
void addMissingLanguages(Table &types, Table &languages)
{
    const QVariant posted = types.field("SoortDK").storedValue();
    for (types.first(); !types.eof(); types.next()) {
        if (!languages.isEmpty())
            continue;
        for (const char *language : StandardLanguages) {
            languages.append();
            languages.field("Taal").setString(QString::fromLatin1(language));
            languages.post();
        }
    }
    types.locate({QStringLiteral("SoortDK")}, {posted});
}

void refuseStandardLanguageEdit(Table &language, bool eng)
{
    const QString taal = language.field("Taal").asString();
    if (taal == u"Afrikaans")
        throw Error(pick(
            eng, QStringLiteral("Die Afrikaanse dienskontrak se taal kan nie verander word nie"),
            QStringLiteral("The Afrikaans service contract's language cannot be changed")));
    if (taal == u"Engels")
        throw Error(
            pick(eng, QStringLiteral("Die Engelse dienskontrak se taal kan nie verander word nie"),
                 QStringLiteral("The English service contract's language cannot be changed")));
}

} // namespace

void installContractRules(DataModule &data)
{
    data.contractTypes.setAfterPost(
        [&data](Table &types) { addMissingLanguages(types, data.contractLanguages); });
    data.contractLanguages.setBeforeEdit(
        [&data](Table &language) { refuseStandardLanguageEdit(language, data.session().english); });
}

} // namespace velder
