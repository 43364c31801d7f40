// The blacklist tests' payroll: the program folder's company details, the
// list's rows as text, the program folder's files, and two persons to list.
#pragma once

#include "support/payroll_fixture.h"
#include "support/recording_document_opener.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>
#include <gtest/gtest.h>
#include <utility>

namespace velder {

using BlacklistValues = QList<std::pair<const char *, QString>>;

inline const BlacklistValues ListedRow = {
    {"IDNommer", "7501015009087"}, {"Van", "Botha"}, {"DatumGelys", "2025-01-01"}};

class BlacklistFormTest : public ::testing::Test {
protected:
    BlacklistFormTest()
    {
        // Short dates of the desktop as dd/MM/yyyy, which the files do not follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        fixture.session->clock = [] { return QDateTime(QDate(2026, 12, 14), QTime(10, 0)); };
        auto company = fixture.openTable(QStringLiteral("Firma"), DatabaseKind::ProgramFolder);
        if (company->recordCount() == 0)
            company->append();
        else
            company->edit();
        company->field("FirmaNaam").setString("Boland Vrugte");
        company->field("Telefoon").setString("0218701234");
        company->field("Faks").setString("0218701235");
        company->field("Epos").setString("lone@boland.co.za");
        company->post();
    }
    ~BlacklistFormTest() override { QLocale::setDefault(QLocale::c()); }

    void addRow(const BlacklistValues &values)
    {
        auto list = fixture.openTable(QStringLiteral("Blacklist"), DatabaseKind::ProgramFolder);
        list->append();
        for (const auto &[field, value] : values)
            list->field(QString::fromLatin1(field)).setString(value);
        list->post();
    }

    // Each row's fields in the table's order, "|" between them.
    QStringList rows()
    {
        auto list = fixture.openTable(QStringLiteral("Blacklist"), DatabaseKind::ProgramFolder);
        list->setIndexName(QStringLiteral("numeries"));
        QStringList rows;
        for (list->first(); !list->eof(); list->next()) {
            QStringList values;
            for (const FieldDef &field : list->definition().fields)
                values.append(list->field(field.name).asString());
            rows.append(values.join(u'|'));
        }
        return rows;
    }

    QString programFile(const QString &name) const
    {
        return QDir(fixture.programFolder).filePath(name);
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void addTwoRows()
    {
        addRow({{"IDNommer", "8001015009087"},
                {"Van", "Zoë"},
                {"Vollename", "Anna Marie"},
                {"Rede", "Diefstal"},
                {"Adreslyn1", "Posbus 4"},
                {"Adreslyn2", "Wellington"},
                {"Poskode", "7654"},
                {"DatumGelys", "2026-03-05"},
                {"LysMaatskappy", "Boland Vrugte"},
                {"Kontak", "Jan Smit"},
                {"Telefoon", "0218701234"},
                {"Faksimilie", "0218701235"},
                {"Selfoon", "0825550000"},
                {"Epos", "lone@boland.co.za"}});
        addRow({{"IDNommer", "7501015009087"},
                {"Van", "Botha"},
                {"Vollename", "Piet"},
                {"Rede", "Dronk"},
                {"Adreslyn1", "Plaas 7"},
                {"Poskode", "7646"},
                {"DatumGelys", "2025-11-20"},
                {"LysMaatskappy", "Ander Plaas"},
                {"Kontak", "Koos"},
                {"Telefoon", "023"}});
    }

    PayrollFixture fixture;
    Session &session = *fixture.session;
    RecordingDocumentOpener opener;
};

} // namespace velder
