// The interview calculator and the interview sheet.
#include "employees/personnel/applicant_interview.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/leave/leave_totals.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/report/report_layout.h"

namespace velder {

namespace {

struct Question {
    QString quality, question, comment;
    double weight = 0;
    double mark = 0;
};

QList<Question> questionsOf(DataModule &data, const QString &folder, const QString &jobTitle)
{
    Query rows(data.session().databases);
    rows.setDatabaseFolder(folder);
    rows.setSql(QStringLiteral("SELECT Eienskap, Toetsvraag, Opmerking, Gewig, Punt FROM "
                               "{db}.VRAELYS WHERE Pos = :job ORDER BY rowid"));
    rows.bind(QStringLiteral(":job"), jobTitle);
    rows.open();
    QList<Question> found;
    for (rows.first(); !rows.eof(); rows.next())
        found.append({rows.value(QStringLiteral("Eienskap")).toString(),
                      rows.value(QStringLiteral("Toetsvraag")).toString(),
                      rows.value(QStringLiteral("Opmerking")).toString(),
                      rows.value(QStringLiteral("Gewig")).toDouble(),
                      rows.value(QStringLiteral("Punt")).toDouble()});
    return found;
}

QString figure(double value)
{
    return QString::number(value, 'f', 2);
}

// The weighted mean of the marks as a percentage (a weight total of 0 counts
// as 0.0001).
InterviewMark markOf(const QList<Question> &questions)
{
    double weights = 0;
    double sum = 0;
    for (const Question &each : questions) {
        weights += each.weight;
        sum += each.mark * each.weight / 10;
    }
    if (weights == 0)
        weights = 0.0001;
    return {sum / weights * 100, QStringLiteral("%1").arg(weights, 10, 'f', 2)};
}

} // namespace

QString interviewPercentText(double percent)
{
    return figure(percent);
}

InterviewMark calculateInterviewMark(DataModule &data, const QString &folder,
                                     const QString &jobTitle)
{
    const InterviewMark mark = markOf(questionsOf(data, folder, jobTitle));
    Transaction transaction(data.session().databases);
    Table &company = postedCompanyRecord(data);
    company.edit();
    company.field(QStringLiteral("AansoekerPunt")).setFloat(mark.percent);
    company.post();
    transaction.commit();
    return mark;
}

Report interviewSheet(DataModule &data, const QString &folder, const QString &jobTitle)
{
    const bool eng = data.session().english;
    Table &company = postedCompanyRecord(data);
    const auto text = [&company](const char *field) {
        return company.field(QString::fromLatin1(field)).asString();
    };
    const QDate date = company.field(QStringLiteral("Verslagdatum")).asDate();
    Report sheet;
    ReportDefinition &definition = sheet.definition;
    definition.title = pick(eng, QStringLiteral("Onderhoud Voering"), QStringLiteral("Interview"));
    definition.subtitle = text("FirmaNaam");
    definition.titleLines = {
        {pick(eng, QStringLiteral("Naam van Aansoeker: "), QStringLiteral("Name of applicant: ")) +
             text("Aansoeker"),
         pick(eng, QStringLiteral("Datum van onderhoud: "), QStringLiteral("Date of interview: ")) +
             (date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString())},
        {pick(eng, QStringLiteral("Naam van Vraesteller: "),
              QStringLiteral("Name of interviewer: ")) +
             text("Vraesteller"),
         pick(eng, QStringLiteral("Pos: "), QStringLiteral("Job: ")) + jobTitle}};
    definition.columns = {
        {pick(eng, QStringLiteral("Eienskap"), QStringLiteral("Quality")), 36},
        {pick(eng, QStringLiteral("Toetsvraag"), QStringLiteral("Test Question")), 74},
        {pick(eng, QStringLiteral("Gewig"), QStringLiteral("Weight")), 16, Qt::AlignRight},
        {pick(eng, QStringLiteral("Punt"), QStringLiteral("Mark")), 16, Qt::AlignRight},
        {pick(eng, QStringLiteral("Opmerking"), QStringLiteral("Comment")), 48}};
    const QList<Question> questions = questionsOf(data, folder, jobTitle);
    for (const Question &each : questions) {
        sheet.wrappedRows.insert(int(sheet.rows.size()));
        sheet.rows.append(
            {each.quality, each.question, figure(each.weight), figure(each.mark), each.comment});
    }
    definition.textBelow.append(
        pick(eng, QStringLiteral("Algemene Indrukke:"), QStringLiteral("General Comments:")));
    // The impressions broken to the page's width, the percentage that of the
    // marks printed above it.
    definition.textBelow += cellLines(text("Aansoekeropm"), pageGeometry(definition).width);
    definition.textBelow.append(
        pick(eng, QStringLiteral("% Punt: "), QStringLiteral("Percentage: ")) +
        interviewPercentText(markOf(questions).percent));
    return sheet;
}

} // namespace velder
