// The employer's signature: the copy in the payroll's folder under the program
// folder and "SignatureSettings.ini".
#include "setup/company/signature.h"
#include "support/payroll_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace velder {
namespace {

class SignatureTest : public ::testing::Test {
protected:
    SignatureTest()
    {
        fixture.session->payrollName = PayrollFixture::PayrollName;
        folder = signatureFolder(*fixture.session);
    }

    QString picture(const char *name, const QByteArray &bytes)
    {
        const QString path = fixture.root.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    PayrollFixture fixture;
    QString folder;
};

TEST_F(SignatureTest, EachImportIsCopiedAndTheNewestIsRecorded)
{
    EXPECT_EQ(folder, QDir(fixture.programFolder).filePath(PayrollFixture::PayrollName));
    EXPECT_FALSE(readSignatureSetting(folder).has_value());

    ASSERT_TRUE(
        importSignature(fixture.prompt, folder, picture("handtekening.png", "png-1"), true));
    ASSERT_TRUE(importSignature(fixture.prompt, folder, picture("scan.JPG", "jpg-1"), false));
    ASSERT_TRUE(importSignature(fixture.prompt, folder, picture("nuut.png", "png-2"), true));

    const QString png = QDir(folder).filePath(QStringLiteral("EmployerSignature.png"));
    EXPECT_EQ(contents(png), "png-2");
    EXPECT_EQ(contents(QDir(folder).filePath(QStringLiteral("EmployerSignature.JPG"))), "jpg-1");
    const auto setting = readSignatureSetting(folder);
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->path, png);
    EXPECT_TRUE(setting->use);
    EXPECT_TRUE(fixture.prompt.texts().isEmpty());
}

TEST_F(SignatureTest, FailedCopyKeepsTheEarlierOneAndItsSettings)
{
    ASSERT_TRUE(
        importSignature(fixture.prompt, folder, picture("handtekening.png", "png-1"), true));
    EXPECT_FALSE(importSignature(fixture.prompt, folder, fixture.root.filePath("weg.png"), false));

    EXPECT_EQ(fixture.prompt.texts(), QStringList{"Failed to copy and rename the image."});
    EXPECT_EQ(contents(QDir(folder).filePath(QStringLiteral("EmployerSignature.png"))), "png-1");
    EXPECT_TRUE(readSignatureSetting(folder)->use);
}

TEST_F(SignatureTest, ClearForgetsThePictureAndUseIsWrittenAtOnce)
{
    clearSignature(folder);
    EXPECT_FALSE(readSignatureSetting(folder).has_value());
    writeUseSignature(folder, true);
    EXPECT_EQ(readSignatureSetting(folder)->use, true);

    ASSERT_TRUE(
        importSignature(fixture.prompt, folder, picture("handtekening.png", "png-1"), true));
    clearSignature(folder);
    const auto setting = readSignatureSetting(folder);
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->path, QString());
    EXPECT_FALSE(setting->use);
}

} // namespace
} // namespace velder
