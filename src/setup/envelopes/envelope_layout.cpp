// Reading and storing the envelope layout choice.
#include "setup/envelopes/envelope_layout.h"

#include "platform/db/table.h"
#include "core/session.h"

namespace velder {

const QStringList &envelopeLayouts()
{
    static const QStringList layouts{
        QStringLiteral("A5 Loonkoevert"), QStringLiteral("A4 Loonkoevert"),
        QStringLiteral("A4 Loonstaat"), QStringLiteral("A4 Betaalstaat"),
        QStringLiteral("2Koeverte op A4")};
    return layouts;
}

std::map<int, QString> postedEmployees(Session &session)
{
    Table posted(session.databases, QStringLiteral("Bstaat1"));
    posted.setDatabaseFolder(session.PayrollFolder);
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
