// Rewrites what an archive's central directory declares an entry unpacks to,
// leaving its data as it is: the shape of a zip bomb, or of an entry that
// holds more than it says.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <gtest/gtest.h>

namespace velder {

inline void declareUnpackedSize(const QString &archive, const QByteArray &entryName, quint32 size)
{
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const QByteArray centralEntry = QByteArrayLiteral("PK\x01\x02");
    int patched = 0;
    for (qsizetype at = bytes.indexOf(centralEntry); at >= 0;
         at = bytes.indexOf(centralEntry, at + 4)) {
        const quint16 nameLength = qFromLittleEndian<quint16>(bytes.constData() + at + 28);
        if (bytes.mid(at + 46, nameLength) == entryName) {
            qToLittleEndian<quint32>(size, bytes.data() + at + 24); // the uncompressed size
            ++patched;
        }
    }
    ASSERT_EQ(patched, 1) << entryName.constData();
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace velder
