// The evaluation calculator and the removal of an employee's evaluation.
#include "employees/personnel/staff_evaluation.h"

#include "core/session.h"
#include "platform/db/connection/query.h"
#include "platform/db/transactions/transaction.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

#include <QHash>
#include <QPair>

namespace velder {

namespace {

struct Project {
    int nr = 0;
    QString name;
    bool calculated = false;
    WeightedMark mark;
};

using QualityKey = QPair<int, QString>; // employee, project name

Query openedQuery(Session &session, const QString &folder, const QString &sql)
{
    Query query(session.databases);
    query.setDatabaseFolder(folder);
    query.setSql(sql);
    query.open();
    return query;
}

QHash<int, QList<Project>> projectsByEmployee(Session &session, const QString &folder)
{
    Query rows = openedQuery(session, folder,
                             QStringLiteral("SELECT Nr, Persoon, Projek, Calc, Punt, Gewig FROM "
                                            "{db}.PROJEKTE ORDER BY Persoon, Nr"));
    QHash<int, QList<Project>> found;
    for (rows.first(); !rows.eof(); rows.next())
        found[rows.value(QStringLiteral("Persoon")).toInt()].append(
            {rows.value(QStringLiteral("Nr")).toInt(),
             rows.value(QStringLiteral("Projek")).toString(),
             rows.value(QStringLiteral("Calc")).toInt() == 1,
             {rows.value(QStringLiteral("Punt")).toDouble(),
              rows.value(QStringLiteral("Gewig")).toDouble()}});
    return found;
}

QHash<QualityKey, QList<WeightedMark>> qualitiesByProject(Session &session, const QString &folder)
{
    Query rows = openedQuery(
        session, folder, QStringLiteral("SELECT Persoon, Projek, Punt, Gewig FROM {db}.EIENSKAP"));
    QHash<QualityKey, QList<WeightedMark>> found;
    for (rows.first(); !rows.eof(); rows.next())
        found[{rows.value(QStringLiteral("Persoon")).toInt(),
               rows.value(QStringLiteral("Projek")).toString()}]
            .append({rows.value(QStringLiteral("Punt")).toDouble(),
                     rows.value(QStringLiteral("Gewig")).toDouble()});
    return found;
}

void store(Session &session, const QString &folder, const QString &sql, double mark, int key)
{
    Query update(session.databases);
    update.setDatabaseFolder(folder);
    update.setSql(sql);
    update.bind(QStringLiteral(":mark"), mark);
    update.bind(QStringLiteral(":key"), key);
    update.execute();
}

bool askedYes(Session &session, const QString &afrikaans, const QString &english)
{
    return askDefaultNo(session.prompt, pick(session.english, afrikaans, english),
                        QuestionKind::Warning) == Answer::Yes;
}

} // namespace

double weightedMark(const QList<WeightedMark> &marks)
{
    double weights = 0;
    double sum = 0;
    for (const WeightedMark &each : marks) {
        weights += each.weight;
        sum += each.mark * each.weight / 10;
    }
    return sum / (weights == 0 ? 1 : weights) * 10;
}

void calculateEvaluationMarks(Session &session, const QString &folder)
{
    QHash<int, QList<Project>> projects = projectsByEmployee(session, folder);
    const QHash<QualityKey, QList<WeightedMark>> qualities = qualitiesByProject(session, folder);
    Query employees = openedQuery(
        session, folder,
        QStringLiteral("SELECT Nommer FROM {db}.AANSTEL WHERE Nommer IS NOT NULL ORDER BY Nommer"));
    Transaction transaction(session.databases);
    for (employees.first(); !employees.eof(); employees.next()) {
        const int employee = employees.value(QStringLiteral("Nommer")).toInt();
        QList<WeightedMark> projectMarks;
        for (Project &project : projects[employee]) {
            if (project.calculated) {
                project.mark.mark = weightedMark(qualities.value({employee, project.name}));
                store(session, folder,
                      QStringLiteral("UPDATE {db}.PROJEKTE SET Punt = :mark WHERE Nr = :key"),
                      project.mark.mark, project.nr);
            }
            projectMarks.append(project.mark);
        }
        store(session, folder,
              QStringLiteral("UPDATE {db}.AANSTEL SET Punt = :mark WHERE Nommer = :key"),
              weightedMark(projectMarks) * 10, employee);
    }
    transaction.commit();
}

bool removeEvaluation(Session &session, const QString &folder, int employee)
{
    if (!askedYes(
            session,
            QStringLiteral("Werknemer word ontslaan - verwyder alle rekords op die blad ?"),
            QStringLiteral("Employee is being removed - remove all records on this page ?")) ||
        !askedYes(session,
                  QStringLiteral("LAASTE WAARSKYWING - verwyder alle rekords op die blad ?"),
                  QStringLiteral("FINAL WARNING - remove all records on this page ?")))
        return false;
    Transaction transaction(session.databases);
    for (const QString &table : {QStringLiteral("EIENSKAP"), QStringLiteral("PROJEKTE")}) {
        Query rows(session.databases);
        rows.setDatabaseFolder(folder);
        rows.setSql(QStringLiteral("DELETE FROM {db}.%1 WHERE Persoon = :employee").arg(table));
        rows.bind(QStringLiteral(":employee"), employee);
        rows.execute();
    }
    transaction.commit();
    return true;
}

} // namespace velder
