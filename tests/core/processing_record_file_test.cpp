// The record of the last processing as the posting and the reports read it:
// its lines, byte for byte as earlier builds wrote them, and read back whole.
#include "core/processing/processing_record_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

TEST(ProcessingRecordFileTest, WritesTheLinesTheReadersExpectAndReadsThemBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ProcessingRecord record;
    record.time = QDateTime(QDate(2026, 3, 31), QTime(16, 5, 7, 250));
    record.period = ProcessedPeriod{1, QDate(2026, 3, 31)};
    record.paySheets = {3, 17, 1204};
    record.paySheetDigests = {QStringLiteral("aa01"), QStringLiteral("bb02"),
                              QStringLiteral("cc03")};
    record.digest = QStringLiteral("dd04");

    writeProcessingRecord(folder.path(), record);

    QFile file(QDir(folder.path()).filePath(ProcessingRecordFileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[Processing]\r\n"
                                         "Time=2026-03-31T16:05:07.250\r\n"
                                         "Period=1\r\n"
                                         "PeriodEnd=2026-03-31\r\n"
                                         "PaySheets=3, 17, 1204\r\n"
                                         "Digest=dd04\r\n"
                                         "PaySheetDigests=aa01,bb02,cc03\r\n"));
    const std::optional<ProcessingRecord> read = readProcessingRecord(folder.path());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->time, record.time);
    EXPECT_EQ(read->period, record.period);
    EXPECT_EQ(read->paySheets, record.paySheets);
    EXPECT_EQ(read->paySheetDigests, record.paySheetDigests);
    EXPECT_EQ(read->digest, record.digest);
}

} // namespace
} // namespace velder
