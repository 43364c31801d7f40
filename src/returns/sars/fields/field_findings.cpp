// The finding texts of the declaration field writers and their value tests.
#include "returns/sars/fields/field_findings.h"

#include <algorithm>
#include <array>

namespace velder {

namespace {

struct FindingTexts {
    Finding finding;
    const char *afrikaans;
    const char *english;
};

constexpr std::array<FindingTexts, 8> findingTexts = {{
    {Finding::Required, " - Verpligte veld is leeg of begin met 'n spasie",
     " - Required field is empty or starts with a space"},
    {Finding::Mandatory, " - Verpligte veld / ", " - Mandatory field / "},
    {Finding::Letters, " - Numeriese veld maar bevat alfa karakters",
     " - Numeric field that has letters in it"},
    {Finding::LettersPrefix, "Verwerp agv alfakarakters - ", "Aborted - "},
    {Finding::TooLong, " - Getal is te lank. Stel reg", " - Value is too long.  Please correct"},
    {Finding::ExactTooLong, " - Getal is te lank.", " - Value is too long."},
    {Finding::TooShort, " - Getal is te kort. Stel reg", " - Value is too short.  Please correct"},
    {Finding::InvalidCharacter, " - Ongeldige karakter verwyder", " - Invalid character removed"},
}};

bool isBlank(QChar c)
{
    return c.unicode() <= ' ';
}

} // namespace

QLatin1String findingText(Finding finding, bool eng)
{
    const auto found =
        std::find_if(findingTexts.begin(), findingTexts.end(),
                     [&](const FindingTexts &texts) { return texts.finding == finding; });
    return QLatin1String(eng ? found->english : found->afrikaans);
}

bool hasLetters(const QString &value)
{
    return std::any_of(value.begin(), value.end(),
                       [](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); });
}

QString trimBlanks(const QString &value)
{
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && isBlank(value.at(begin)))
        ++begin;
    while (end > begin && isBlank(value.at(end - 1)))
        --end;
    return value.mid(begin, end - begin);
}

bool removeCharacters(QString &value, QStringView forbidden)
{
    const qsizetype before = value.size();
    // A few characters compared in line: a file checks every value's.
    value.removeIf([&](QChar c) {
        return std::find(forbidden.begin(), forbidden.end(), c) != forbidden.end();
    });
    return value.size() != before;
}

} // namespace velder
