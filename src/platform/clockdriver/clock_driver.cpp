// Loading a clock driver for one call.
#include "platform/clockdriver/clock_driver.h"

#include "platform/clockdriver/driver_child_call.h"
#include "platform/error.h"
#include "platform/ini/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <dlfcn.h>

namespace velder {

namespace {

using PathCall = int (*)(const char16_t *);

constexpr int HeaderCapacity = 256;
constexpr int PathCapacity = 4096;

QString driverName(const QString &libraryPath)
{
    return QFileInfo(libraryPath).fileName();
}

// The library, open while this lives.
class LoadedDriver {
public:
    explicit LoadedDriver(const QString &libraryPath)
        : name_(driverName(libraryPath)),
          handle_(dlopen(QFile::encodeName(libraryPath).constData(), RTLD_NOW | RTLD_LOCAL))
    {}
    ~LoadedDriver()
    {
        if (handle_)
            dlclose(handle_);
    }
    LoadedDriver(const LoadedDriver &) = delete;
    LoadedDriver &operator=(const LoadedDriver &) = delete;

    bool loaded() const { return handle_ != nullptr; }
    void *find(const char *exportName) const
    {
        return handle_ ? dlsym(handle_, exportName) : nullptr;
    }

    // The export, or Error when the library or the export is missing.
    template <typename Call> Call need(const char *exportName) const
    {
        if (!handle_)
            throw Error(QStringLiteral("Clock driver %1 could not be loaded.").arg(name_));
        void *found = find(exportName);
        if (!found)
            throw Error(
                QStringLiteral("Clock driver %1 has no %2.").arg(name_, QLatin1String(exportName)));
        return reinterpret_cast<Call>(found);
    }

    void check(int status, const char *exportName) const
    {
        if (status != 0)
            fail(QStringLiteral("%1 failed with status %2")
                     .arg(QLatin1String(exportName))
                     .arg(status));
    }

    [[noreturn]] void fail(const QString &what) const
    {
        throw Error(QStringLiteral("Clock driver %1: %2.").arg(name_, what));
    }

private:
    QString name_;
    void *handle_;
};

// The text the driver's call puts in a buffer of `capacity` characters, read
// in a child process; Error when the driver wrote past the buffer or its
// child gave no answer.
DriverTextAnswer textFrom(const LoadedDriver &driver, DriverTextCall call, int capacity,
                          const char *exportName)
{
    const DriverTextAnswer answer = callInChild(call, capacity);
    if (answer.outcome == DriverTextAnswer::Outcome::WrotePastEnd)
        driver.fail(
            QStringLiteral("%1 wrote past the end of its buffer").arg(QLatin1String(exportName)));
    if (answer.outcome == DriverTextAnswer::Outcome::Failed)
        driver.fail(QStringLiteral("%1 %2").arg(QLatin1String(exportName), answer.failure));
    return answer;
}

} // namespace

bool acceptableClockDriverName(const QString &name)
{
    static const QRegularExpression bare(QStringLiteral("^[A-Za-z0-9._-]+\\.so$"));
    return bare.match(name).hasMatch() && name != QLatin1String("..");
}

QString clockDriverPath(const QString &programFolder)
{
    const QString name = IniFile(QDir(programFolder).filePath(QStringLiteral("PKLOK.INI")))
                             .readString(QStringLiteral("KLOK"), QStringLiteral("HUIDIGEDLL"));
    if (name.isEmpty())
        throw Error(
            QStringLiteral("No clock driver is set: PKLOK.INI [KLOK] HUIDIGEDLL is empty."));
    if (!acceptableClockDriverName(name))
        throw Error(
            QStringLiteral("Clock driver %1 is refused: HUIDIGEDLL must be a file name of letters, "
                           "digits, \".\", \"_\" and \"-\" ending in \".so\".")
                .arg(name));
    return QDir(QDir(programFolder).absoluteFilePath(ClockDriverFolder)).absoluteFilePath(name);
}

bool clockDllHasHeader(const QString &libraryPath)
{
    return LoadedDriver(libraryPath).find("Clock_GetHeader") != nullptr;
}

QString getClockDllHeader(const QString &libraryPath)
{
    const LoadedDriver driver(libraryPath);
    const auto call = reinterpret_cast<DriverTextCall>(driver.find("Clock_GetHeader"));
    if (!call)
        return {};
    const DriverTextAnswer header = textFrom(driver, call, HeaderCapacity, "Clock_GetHeader");
    return header.status == 0 ? header.text : QString();
}

void downloadClockRecords(const QString &libraryPath, const QString &recordsPath)
{
    const LoadedDriver driver(libraryPath);
    const auto call = driver.need<PathCall>("Clock_Download");
    const QString path = QDir::toNativeSeparators(recordsPath);
    driver.check(call(reinterpret_cast<const char16_t *>(path.utf16())), "Clock_Download");
}

QString readClockNumber(const QString &libraryPath, int width)
{
    QString numberPath;
    {
        const LoadedDriver driver(libraryPath);
        const auto call = driver.need<DriverTextCall>("Clock_ReadNumber");
        const DriverTextAnswer number = textFrom(driver, call, PathCapacity, "Clock_ReadNumber");
        driver.check(number.status, "Clock_ReadNumber");
        numberPath = number.text;
    }
    const QFileInfo info(numberPath);
    if (numberPath.isEmpty() || !info.isFile() || info.isSymLink())
        throw Error(
            QStringLiteral("The clock driver's number file \"%1\" is no file.").arg(numberPath));
    QFile file(numberPath);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: %2").arg(numberPath, file.errorString()));
    const QString line = QString::fromLatin1(file.readLine(1024)).trimmed();
    return line.left(width);
}

} // namespace velder
