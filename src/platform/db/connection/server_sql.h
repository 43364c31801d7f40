// SQL written for SQLite as the server reads it: "?" and ":name" parameters
// become "$n", quoted names are folded to lower case, and "rowid" names the
// hidden column that numbers a table's rows; values travel as text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace velder {

// The statement as the server reads it: "$n" parameters, quoted names in
// lower case; `names` receives the name of each ":name" parameter by position,
// `parameters` how many there are.
QByteArray serverSql(const QString &sql, QStringList *names = nullptr, int *parameters = nullptr);

// A value as the text of a parameter: doubles in the fewest digits that read
// back as the same double, booleans as 1 or 0, bytes in the server's hex form.
QByteArray serverParameterText(const QVariant &value);

// Values as one array value of the server's, each quoted: {"1","two"}; none
// of them NULL.
QString serverArrayText(const QVariantList &values);

} // namespace velder
