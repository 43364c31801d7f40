// The error log "FOUTE.TXT" of a declaration run.
//
// A run that writes a declaration file (SARS, UIF, Namibia) creates the log
// empty in the payroll folder when it starts, its field writers append one
// line per finding, and the run closes it at its end; the journal dialog then
// shows it.  Lines are Windows-1252 with CR LF, as the person's editor reads
// them.  Each line is written at once, so a line that cannot be written ends
// the run there, before any declaration file is put in place.
//
// The log also carries `DeclarationRejected`: the field writers' verdict
// that the receiving office will refuse the file.  It starts cleared with
// each run; the writers of bare fields (UIF, Namibia) set it by their rule,
// the SARS code-value writers on an empty mandatory field or letters in a
// numeric one.
#pragma once

#include <QFile>
#include <QString>

namespace velder {

class ErrorLog {
public:
    static const QString FileName;

    // Creates the log empty in the folder; raises Error naming the file when
    // it cannot.
    explicit ErrorLog(const QString &folder);

    // Appends one line; raises Error naming the file when it cannot be written
    // (also after close()).
    void append(const QString &line);

    // Ends the log; raises Error naming the file when it cannot be completed.
    void close();

    bool DeclarationRejected() const { return rejected_; }
    void rejectDeclaration() { rejected_ = true; }

private:
    [[noreturn]] void fail() const;

    QFile file_;
    bool rejected_ = false;
};

} // namespace velder
