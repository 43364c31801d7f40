// The guard against a second copy of the program on one computer.
//
// A running copy keeps a marker file in the program folder named after the
// computer, so two computers that share one program folder do not see each
// other, while two copies on one computer do.  A copy that ended abnormally
// leaves its marker behind; the next start asks, and "Ignore" clears it.
#pragma once

#include <QString>

namespace velder {

class Prompt;

// The computer's name as the marker carries it: the host name, upper-cased
// and cut to the 15 characters of a Windows computer name.
QString computerName();

class SingleCopyMarker {
public:
    static const QString Question;

    explicit SingleCopyMarker(const QString &programFolder);

    const QString &path() const { return path_; }

    // Asks when another copy's marker is there; false when the person did not
    // choose to go on.  "Ignore" removes that marker and writes none; without
    // a marker one is written, and a failure to write it is shown but does
    // not stop the program.
    bool claim(Prompt &prompt);
    // Removes the marker when it is there, at the program's end.
    void release();

private:
    QString path_;
};

} // namespace velder
