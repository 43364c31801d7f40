// The printer ports hand a file, or bytes through a temporary file, to the
// system's print command with an argument list: the port's queue, raw, the
// file by its absolute path.  A port without a queue and a failing command
// are errors that name them.
#include "platform/printport/printer_ports.h"

#include "support/stand_in_print_command.h"

#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace velder {
namespace {

QStringList lpArguments(const QString &queue, const QString &path)
{
    return {QStringLiteral("-d"), queue, QStringLiteral("-o"), QStringLiteral("raw"), path};
}

QString errorOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const Error &error) {
        return error.message();
    }
    return {};
}

TEST(PrinterPortsTest, TheCommandGetsTheQueueRawAndTheFileWithItsBytes)
{
    StandInPrintCommand lp;
    CommandPrinterPorts ports({QStringLiteral("kantoor"), QStringLiteral("stoor")}, lp.launcher);
    QTemporaryDir work;
    const QString workFile = QDir(work.path()).filePath(QStringLiteral("TSTAAT.TXT"));
    QFile file(workFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray text("BETAALSTAAT\r\n\xEA .\r\n");
    file.write(text);
    file.close();

    ports.printFile(QStringLiteral("LPT1"), workFile);
    EXPECT_EQ(lp.arguments(), lpArguments(QStringLiteral("kantoor"), workFile));
    EXPECT_EQ(lp.input(), text);

    // Bytes go through a temporary file that is gone afterwards.
    ports.send(QStringLiteral("LPT2"), "\x0C" + text);
    const QStringList arguments = lp.arguments();
    ASSERT_EQ(arguments.size(), 5);
    EXPECT_EQ(arguments.mid(0, 4), lpArguments(QStringLiteral("stoor"), {}).mid(0, 4));
    EXPECT_TRUE(QFileInfo(arguments[4]).isAbsolute());
    EXPECT_FALSE(QFileInfo::exists(arguments[4]));
    EXPECT_EQ(lp.input(), "\x0C" + text);
}

TEST(PrinterPortsTest, APrintThatCannotStartOrFailsSaysWhy)
{
    StandInPrintCommand lp;
    StandInPrintCommand failing(1);
    QTemporaryDir work;
    const QString workFile = QDir(work.path()).filePath(QStringLiteral("TSTAAT.TXT"));
    ASSERT_TRUE(QFile(workFile).open(QIODevice::WriteOnly));
    const PrinterQueues onlyLpt1{QStringLiteral("kantoor"), QString()};
    CommandPrinterPorts unset(onlyLpt1, lp.launcher);
    CommandPrinterPorts failingPorts(onlyLpt1, failing.launcher);
    CommandPrinterPorts missing(onlyLpt1, lp.launcher, QStringLiteral("lpr"));
    struct Case {
        CommandPrinterPorts &ports;
        const char *port;
        const char *message;
    };
    const Case cases[] = {
        {unset, "LPT2", "No printer is set up for LPT2 (Velder.ini [Printers] LPT2)"},
        {unset, "PRN", "\"PRN\" is not a printer port: only LPT1 and LPT2 are."},
        {failingPorts, "LPT1",
         "The print on LPT1 (queue \"kantoor\") failed: \"lp\" ended "
         "with exit code 1."},
        {missing, "LPT1", "The program \""},
    };
    for (const Case &c : cases) {
        const QString message =
            errorOf([&] { c.ports.printFile(QString::fromLatin1(c.port), workFile); });
        EXPECT_TRUE(message.startsWith(QString::fromLatin1(c.message))) << message.toStdString();
    }
    EXPECT_TRUE(lp.arguments().isEmpty());
}

} // namespace
} // namespace velder
