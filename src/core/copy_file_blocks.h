// Copying one file in blocks, the way the rest of the program copies tables
// and settings files.
//
// There is one copy routine; its callers differ only in the block size and in
// how a failure is answered.  A CopyVariant made by one of its named makers
// carries both, with whatever that answer needs: the prompt for the boxes of
// Reporting, the error log of Logging, the status label of Showing.
#pragma once

#include <QString>
#include <functional>

namespace velder {

class Prompt;

// The maker's support line as the program ships; the real number is a setting.
inline constexpr char kDefaultSupportPhone[] = "0800 000 000";

class CopyVariant {
public:
    using LineSink = std::function<void(const QString &)>;

    // Every failure becomes an error box, in English under `eng`; nothing is raised.
    static CopyVariant reporting(Prompt &prompt, const QString &supportPhone, bool eng);
    // A missing source is skipped; every other failure is raised.
    static CopyVariant checking();
    // A source that cannot be opened is written to `errorLog`; the rest is raised.
    static CopyVariant logging(LineSink errorLog);
    // Shows what is being copied on `statusLabel` first (the caller repaints
    // its window there); every failure is raised.
    static CopyVariant showing(LineSink statusLabel, bool eng);
    // A source that cannot be opened is passed over; the rest is raised.
    static CopyVariant quiet();

private:
    enum class Kind { Reporting, Checking, Logging, Showing, Quiet };

    explicit CopyVariant(Kind kind) : kind_(kind) {}

    friend int copyFileBlocks(const QString &, const QString &, const CopyVariant &);

    qint64 blockSize() const;
    bool skipsMissingSource() const { return kind_ == Kind::Checking; }
    void announce(const QString &destination) const;
    void sourceFailed(const QString &systemText, const QString &source) const;
    void destinationFailed(const QString &systemText, const QString &destination) const;
    void transferFailed(const QString &systemText, const QString &path) const;

    Kind kind_;
    Prompt *prompt_ = nullptr;
    QString supportPhone_;
    LineSink errorLog_;
    LineSink statusLabel_;
    bool eng_ = false;
};

// What the Showing variant puts on its status label before copying to `destination`.
QString copyingStatus(const QString &destination, bool eng);

// Copies `source` over `destination` and returns the number of blocks copied.
// Failures are shown, logged, passed over or raised as velder::Error by the variant.
int copyFileBlocks(const QString &source, const QString &destination, const CopyVariant &variant);

} // namespace velder
