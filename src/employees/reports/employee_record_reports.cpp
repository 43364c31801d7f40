// The warnings and notes lists: per employee his number and name over his
// rows, whose memo texts wrap in their columns.
#include "employees/reports/employee_lists.h"

#include "core/scoped_open.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"
#include "platform/db/table/table.h"

namespace velder {

namespace {

// One kind of HR record: its table, the field holding the employee's
// number, the columns read and their captions.
struct RecordList {
    QString title;
    Table DataModule::*table;
    QString employeeField;
    QStringList fields;
    QList<ReportColumn> columns;
    // Only the rows whose field of this name holds text, when one is named.
    QString filledField = {};
};

QString companyOf(DataModule &data)
{
    const ScopedOpen company(data.company);
    data.company.first();
    return data.company.field(QStringLiteral("FirmaNaam")).asString();
}

QString recordText(const QVariant &stored, bool isDate)
{
    if (isDate)
        return stored.isNull() ? QString() : stored.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    return stored.toString();
}

Report recordReport(DataModule &data, const RecordList &list, bool everyone)
{
    Report report;
    ReportDefinition &definition = report.definition;
    definition.title = list.title;
    definition.subtitle = companyOf(data);
    QStringList captions;
    for (ReportColumn &column : definition.columns = list.columns) {
        captions.append(column.caption);
        column.caption.clear();
    }
    Table &records = data.*list.table;
    Query rows(data.session().databases);
    rows.setDatabaseFolder(records.databaseFolder());
    const QString filled =
        list.filledField.isEmpty()
            ? QString()
            : QStringLiteral(" AND TRIM(COALESCE(\"%1\", '')) <> ''").arg(list.filledField);
    rows.setSql(
        QStringLiteral("SELECT %1 FROM {db}.%2 WHERE %3 = :employee%4 ORDER BY rowid")
            .arg(QLatin1Char('"') + list.fields.join(QStringLiteral("\", \"")) + QLatin1Char('"'),
                 records.tableName(), list.employeeField, filled));
    const QStringList employeeFields = {QStringLiteral("Nommer"),
                                        QStringLiteral("Van & voorletters")};
    const QVector<QVariantList> employees =
        everyone ? data.employees.valuesOfRows(employeeFields)
                 : QVector<QVariantList>{{data.employees.field(employeeFields[0]).storedValue(),
                                          data.employees.field(employeeFields[1]).storedValue()}};
    for (const QVariantList &employee : employees) {
        rows.bind(QStringLiteral(":employee"), employee[0]);
        rows.open();
        if (everyone && rows.eof()) {
            rows.close();
            continue;
        }
        report.groupCaptions.insert(int(report.rows.size()), captions);
        report.rows.append({employee[0].toString(), employee[1].toString()});
        for (rows.first(); !rows.eof(); rows.next()) {
            QStringList texts;
            for (const QString &field : list.fields)
                texts.append(recordText(rows.value(field), field == u"Datum"));
            report.wrappedRows.insert(int(report.rows.size()));
            report.rows.append(texts);
        }
        rows.close();
    }
    return report;
}

} // namespace

Report warningsReport(DataModule &data, bool everyone)
{
    return recordReport(data,
                        {QStringLiteral("Warnings"),
                         &DataModule::warnings,
                         QStringLiteral("KlokNr"),
                         {QStringLiteral("Datum"), QStringLiteral("Opmerking"),
                          QStringLiteral("Oortreding"), QStringLiteral("Dissiplinere stappe")},
                         {{QStringLiteral("Date"), 22},
                          {QStringLiteral("Warning"), 52},
                          {QStringLiteral("INFRINGEMENT"), 58},
                          {QStringLiteral("DISCIPLINARY STEPS"), 58}}},
                        everyone);
}

Report notesReport(DataModule &data, bool everyone)
{
    return recordReport(data,
                        {QStringLiteral("Notes"),
                         &DataModule::employeeNotes,
                         QStringLiteral("Kloknr"),
                         {QStringLiteral("Onderwerp"), QStringLiteral("Besonderhede")},
                         {{QStringLiteral("Subject"), 60}, {QStringLiteral("Details"), 130}}},
                        everyone);
}

Report behaviourNotesReport(DataModule &data, BehaviourNotes side, bool everyone)
{
    const bool debits = side == BehaviourNotes::Debits;
    const QString field = debits ? QStringLiteral("Debiete") : QStringLiteral("Krediete");
    const QString title = data.session().english
                              ? (debits ? QStringLiteral("Notes about unacceptable behavious")
                                        : QStringLiteral("Notes about good behaviour"))
                              : field;
    return recordReport(data,
                        {title,
                         &DataModule::personalNotes,
                         QStringLiteral("KlokNr"),
                         {QStringLiteral("Datum"), field},
                         {{QStringLiteral("Date"), 22}, {QStringLiteral("Note"), 168}},
                         field},
                        everyone);
}

} // namespace velder
