// The error log "FOUTE.TXT" of a declaration run.
//
// A run that writes a declaration file (SARS, UIF, Namibia) creates the log
// empty in the payroll folder when it starts, its field writers append one
// line per finding, and the run closes it at its end; the journal dialog then
// shows it.  Lines are Windows-1252 with CR LF, as the person's editor reads
// them.  They are written a block at a time (a file of many employees logs
// a line for most of their fields), and the rest when the log closes, which
// a run does before it puts any declaration file in place or stores a row:
// a line that cannot be written ends the run with an error before either.
// A log given up by an error keeps the lines appended so far.
//
// The log also carries `DeclarationRejected`: the field writers' verdict
// that the receiving office will refuse the file.  It starts cleared with
// each run; the writers of bare fields (UIF, Namibia) set it by their rule,
// the SARS code-value writers on an empty mandatory field or letters in a
// numeric one.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace velder {

class ErrorLog {
public:
    static const QString FileName;

    // Creates the log empty in the folder; raises Error naming the file when
    // it cannot.
    explicit ErrorLog(const QString &folder);

    ~ErrorLog();
    ErrorLog(const ErrorLog &) = delete;
    ErrorLog &operator=(const ErrorLog &) = delete;

    // Appends one line; raises Error naming the file when it cannot be written
    // (also after close()).
    void append(const QString &line);

    // Writes what is left and ends the log; raises Error naming the file when
    // it cannot be completed.
    void close();

    bool declarationRejected() const { return rejected_; }
    void rejectDeclaration() { rejected_ = true; }
    // Runs `check` with its findings logged, but none of them a reason to
    // refuse the declaration (a field the file leaves out).
    template <class Check> void logOnly(Check check)
    {
        const bool before = rejected_;
        check();
        rejected_ = before;
    }

private:
    [[noreturn]] void fail() const;
    void writePending();

    QFile file_;
    QByteArray pending_; // appended lines not written yet
    bool rejected_ = false;
};

} // namespace velder
