// A stand-in for the system's print command "lp": a script in a temporary
// folder that keeps the arguments of its last start and the bytes of the
// file it was given (its last argument), and ends with a chosen exit code.
#pragma once

#include "platform/launcher/launcher.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace velder {

class StandInPrintCommand {
public:
    explicit StandInPrintCommand(int exitCode = 0) : launcher(folder.path())
    {
        QFile script(QDir(folder.path()).filePath(QStringLiteral("lp")));
        if (script.open(QIODevice::WriteOnly)) {
            script.write("#!/bin/sh\n"
                         "here=$(dirname \"$0\")\n"
                         "printf '%s\\n' \"$@\" > \"$here/arguments.txt\"\n"
                         "for file; do :; done\n"
                         "cat \"$file\" > \"$here/input.bin\"\n"
                         "exit " +
                         QByteArray::number(exitCode) + "\n");
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
    }

    // One argument a line, as the command was started last.
    QStringList arguments() const
    {
        QStringList lines = QString::fromUtf8(read("arguments.txt")).split(u'\n');
        lines.removeLast();
        return lines;
    }
    QByteArray input() const { return read("input.bin"); }

    QTemporaryDir folder;
    ProcessLauncher launcher;

private:
    QByteArray read(const char *name) const
    {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace velder
