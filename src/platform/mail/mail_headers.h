// The header values and envelope addresses of one outgoing message.
//
// A value that goes into a header line must not hold a line break, or it could
// add headers of its own (a hidden Bcc); text that is not plain ASCII travels
// as MIME encoded words so that any server passes it on unchanged.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velder {

// Raises Error naming the field (e.g. "subject") when the value holds CR or LF.
void refuseLineBreaks(const QString &field, const QString &value);

// Plain ASCII as it stands; anything else as UTF-8 encoded words.
QByteArray encodedHeaderText(const QString &text);

// The entries of a recipients text, separated by commas or semicolons.
QStringList recipientEntries(const QString &recipients);

// The address of one entry: "Name <address>" gives the part in angle brackets.
QString envelopeAddress(const QString &entry);

} // namespace velder
