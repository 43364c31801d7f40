// The single-copy marker: "<computer>_Open.lck" holding the line "Open".
#include "shell/mainwindow/single_copy.h"

#include "platform/error.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

namespace velder {

const QString SingleCopyMarker::Question =
    QStringLiteral("Please wait. The programme is already open in the background.");

QString computerName()
{
    return QSysInfo::machineHostName().toUpper().left(15);
}

SingleCopyMarker::SingleCopyMarker(const QString &programFolder)
    : path_(QDir(programFolder).filePath(computerName() + QStringLiteral("_Open.lck")))
{}

bool SingleCopyMarker::claim(Prompt &prompt)
{
    if (QFile::exists(path_)) {
        if (prompt.ask(Question, QuestionKind::Confirmation, Buttons::IgnoreClose) !=
            Answer::Ignore)
            return false;
        // A marker that will not go is passed over: the person chose to go on.
        QFile::remove(path_);
        return true;
    }
    try {
        writeAnsiLines(path_, {QStringLiteral("Open")});
    } catch (const Error &error) {
        prompt.error(error.message());
    }
    return true;
}

void SingleCopyMarker::release()
{
    QFile::remove(path_);
}

} // namespace velder
