// Reading and storing the envelope layout choice.
#include "setup/envelopes/envelope_layout.h"

#include "core/session.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

struct EnvelopeLayout {
    const char *stored;
    const char *english;
};

constexpr EnvelopeLayout Layouts[] = {
    {"A5 Loonkoevert", "A5 Pay envelope"},    {"A4 Loonkoevert", "A4 Pay envelope"},
    {"A4 Loonstaat", "A4 Wage sheet"},        {"A4 Betaalstaat", "A4 Pay sheet"},
    {"2Koeverte op A4", "2 Envelopes on A4"},
};

} // namespace

const QStringList &envelopeLayouts()
{
    static const QStringList layouts = [] {
        QStringList stored;
        for (const EnvelopeLayout &layout : Layouts)
            stored.append(QString::fromLatin1(layout.stored));
        return stored;
    }();
    return layouts;
}

QString envelopeLayoutCaption(const QString &layout, bool eng)
{
    for (const EnvelopeLayout &known : Layouts)
        if (eng && layout == QLatin1String(known.stored))
            return QString::fromLatin1(known.english);
    return layout;
}

std::map<int, QString> postedEmployees(Session &session)
{
    Table posted(session.databases, QStringLiteral("Bstaat1"));
    posted.setDatabaseFolder(session.payrollFolder);
    posted.open();
    std::map<int, QString> employees;
    for (posted.first(); !posted.eof(); posted.next())
        employees[int(posted.field(QStringLiteral("Nommer")).asInteger())] =
            posted.field(QStringLiteral("Naam")).asString();
    return employees;
}

EnvelopeChoice readEnvelopeChoice(Table &company)
{
    return {company.field(QStringLiteral("Koevert")).asString(),
            int(company.field(QStringLiteral("BKlok")).asInteger()),
            int(company.field(QStringLiteral("EKlok")).asInteger())};
}

void saveEnvelopeChoice(Table &company, const EnvelopeChoice &choice)
{
    company.edit();
    company.field(QStringLiteral("Koevert")).setString(choice.layout);
    company.field(QStringLiteral("BKlok")).setInteger(choice.from);
    company.field(QStringLiteral("EKlok")).setInteger(choice.to);
    company.post();
}

} // namespace velder
