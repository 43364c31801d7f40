// SQL written for SQLite as the server reads it, and values as the server
// takes them.
#include "platform/db/connection/server_sql.h"

#include <charconv>
#include <cmath>

namespace velder {

namespace {

// A number in the fewest digits that read back as it is (std::to_chars, much
// quicker than formatting through Qt: a walk binds thousands).
template <typename Number> QByteArray numberText(Number number)
{
    // Thirty-two characters hold the longest text, 20 for a 64-bit integer and 24 for a double.
    // std::to_chars writes no terminating zero, so the length comes from the end pointer.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, number);
    return QByteArray(text, written.ptr - text);
}

} // namespace

QByteArray serverParameterText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return numberText(value.toLongLong());
    case QMetaType::Int:
        return numberText(value.toInt());
    case QMetaType::Double:
    case QMetaType::Float: {
        // A float is widened first, so 0.1f travels with the digits of the double it becomes, not
        // as 0.1.
        const double number = value.toDouble();
        return std::isfinite(number) ? numberText(number) : QByteArray::number(number, 'g', 17);
    }
    case QMetaType::Bool:
        return value.toBool() ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    case QMetaType::QByteArray:
        return "\\x" + value.toByteArray().toHex();
    default:
        return value.toString().toUtf8();
    }
}

QString serverArrayText(const QVariantList &values)
{
    QByteArray text = "{";
    for (const QVariant &value : values) {
        // Each element brings at least its two quotes, so a size above 1 means one is already
        // there, even if it was an empty text.
        if (text.size() > 1)
            text += ',';
        QByteArray element = serverParameterText(value);
        // Backslashes are doubled before the quotes get theirs; the other way round, the backslash
        // put before a quote would itself be doubled and the quote would end the element.
        element.replace('\\', "\\\\").replace('"', "\\\"");
        text += '"' + element + '"';
    }
    return QString::fromUtf8(text + '}');
}

QByteArray serverSql(const QString &sql, QStringList *names, int *parameters)
{
    QString out;
    out.reserve(sql.size() + 16);
    int positional = 0;
    QStringList seen;
    // One pass; each branch that takes several characters leaves i on the last of them, for the
    // loop to step on.
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // Quoted text is copied whole, so a "?" or ":name" inside it is no parameter. A doubled
        // quote, as in 'it''s', passes as two quoted pieces side by side and comes out unchanged;
        // an unclosed one runs to the end.
        if (c == u'\'' || c == u'"') {
            const qsizetype end = sql.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? sql.size() : end + 1;
            const QString quoted = sql.mid(i, stop - i);
            out += c == u'"' ? quoted.toLower() : quoted;
            i = stop - 1;
        } else if (c.isLetter() || c == u'_') {
            qsizetype end = i + 1;
            while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == u'_'))
                ++end;
            // Only the whole unquoted word is replaced: "myrowid" and a quoted "rowid" keep their
            // names.
            const QStringView word = QStringView(sql).mid(i, end - i);
            // SQLite's row id is the hidden column every table has on the server.
            out += word.compare(u"rowid", Qt::CaseInsensitive) == 0 ? QStringLiteral("velder_row")
                                                                    : word.toString();
            i = end - 1;
        } else if (c == u'?') {
            // Every "?" takes a new number, counted apart from the named parameters, which also
            // start at $1.
            out += u'$' + QString::number(++positional);
        } else if (c == u':' && i + 1 < sql.size() &&
                   (sql[i + 1].isLetter() || sql[i + 1] == u'_') &&
                   (i == 0 || sql[i - 1] != u':')) {
            qsizetype end = i + 1;
            while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == u'_'))
                ++end;
            const QString name = sql.mid(i, end - i); // with its colon, as SQLite names it
            // A repeated name keeps its first number: ":a + :b + :a" becomes "$1 + $2 + $1", with
            // two names and two parameters.
            qsizetype number = seen.indexOf(name);
            if (number < 0) {
                seen.append(name);
                number = seen.size() - 1;
            }
            out += u'$' + QString::number(number + 1);
            i = end - 1;
        } else {
            out += c;
        }
    }
    if (names)
        *names = seen;
    if (parameters)
        *parameters = positional + int(seen.size());
    return out.toUtf8();
}

} // namespace velder
