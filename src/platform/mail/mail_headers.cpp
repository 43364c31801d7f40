// Checking and encoding header values.
#include "platform/mail/mail_headers.h"

#include "platform/error.h"

#include <QRegularExpression>
#include <algorithm>

namespace velder {

namespace {

// An encoded word may be 75 characters long: 45 bytes give 60 of base64.
const qsizetype EncodedWordBytes = 45;

bool isPlainAscii(const QByteArray &text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 0x20 && c < 0x7f) || c == '\t'; });
}

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

void refuseLineBreaks(const QString &field, const QString &value)
{
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
        throw Error(QStringLiteral("The %1 of the mail may not contain a line break.").arg(field));
}

QByteArray encodedHeaderText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    if (isPlainAscii(utf8))
        return utf8;
    QByteArrayList words;
    for (qsizetype start = 0; start < utf8.size();) {
        qsizetype end = std::min(start + EncodedWordBytes, utf8.size());
        while (end < utf8.size() && continuesCharacter(utf8[end]))
            --end;
        words << "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    return words.join(' ');
}

QStringList recipientEntries(const QString &recipients)
{
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    QStringList entries;
    for (const QString &entry : recipients.split(separators, Qt::SkipEmptyParts))
        if (!entry.trimmed().isEmpty())
            entries << entry.trimmed();
    return entries;
}

QString envelopeAddress(const QString &entry)
{
    const qsizetype open = entry.lastIndexOf(QLatin1Char('<'));
    const qsizetype close = entry.lastIndexOf(QLatin1Char('>'));
    if (open >= 0 && close > open)
        return entry.mid(open + 1, close - open - 1).trimmed();
    return entry;
}

} // namespace velder
