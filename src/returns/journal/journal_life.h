// The life of the journal dialog JournalDialog as logic: what its
// create, show and close handlers do over the session, the data module and
// the settings files, so that a test drives them without the window.
//
// create() clears exitPayroll and the return flags, reads the certificate
// settings, rewrites the per-year keys and builds the UIF file name; show()
// opens the tables the pages work on (only those not open already are
// closed again by close()) and copies the accounts' SARS codes; close()
// keeps what the person chose.
#pragma once

#include "core/scoped_open.h"
#include "returns/journal/certificate_settings.h"
#include "returns/journal/tax_period.h"

#include <memory>
#include <optional>
#include <vector>

namespace velder {

class MailSettings;
class DataModule;
struct Session;

// What the create handler puts into the dialog's controls.
struct JournalStart {
    CertificateSettings settings;
    int reconIndex = -1;             // reconPeriodBox's item; -1: none
    std::optional<QString> help;     // helpMemo; nothing when "IRP5.hlp" was missing
    QString uifFile;                 // uifFileEdit
    QString uifMailbox;              // uifMailboxEdit and recipientEdit
    std::optional<QString> mailUser; // senderEdit; nothing leaves it as it is
};

// What the close handler keeps.
struct JournalClosing {
    QString sarsFileName; // sarsFileNameEdit
    QString reconPeriod;  // reconPeriodBox's text
    QString uifMailbox;   // uifMailboxEdit
};

class JournalLife {
public:
    JournalLife(Session &session, DataModule &data, const MailSettings &mail);
    ~JournalLife();
    JournalLife(const JournalLife &) = delete;
    JournalLife &operator=(const JournalLife &) = delete;

    JournalStart create();
    void show();
    void close(const JournalClosing &closing);

    // The UIF file's suffix chosen: kept in "VERWERK.INI"; gives the file's
    // new name.
    QString changeUifSuffix(const QString &suffix);

    // The month map "Rekon" of the payroll (the dialog's envelopeChange), open
    // between show() and close().
    Table &monthMap() { return *monthMap_; }

    // The unit's flags: the August return (read by the SARS file) and a UIF
    // return of more than one month.
    ReturnState returnState;
    bool uifMoreThanOneMonth = false;

private:
    void keep(Table &table);
    void copyAccountCodes();
    QString uifFile(const QString &suffix) const;

    Session &session_;
    DataModule &data_;
    const MailSettings &mail_;
    std::vector<std::unique_ptr<ScopedOpen>> opened_;
    std::unique_ptr<Table> monthMap_;
};

} // namespace velder
