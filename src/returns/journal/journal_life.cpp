// The create, show and close handlers of the journal dialog.
#include "returns/journal/journal_life.h"

#include "core/help_links.h"
#include "core/session.h"
#include "data/data_module.h"
#include "payrolls/month_map_rows.h"
#include "platform/mail/mail_settings.h"
#include "platform/prompt/prompt.h"
#include "returns/journal/journal_documents.h"
#include "returns/journal/uif_file_name.h"

namespace velder {

JournalLife::JournalLife(Session &session, DataModule &data, const MailSettings &mail)
    : session_(session), data_(data), mail_(mail)
{}

JournalLife::~JournalLife() = default;

void JournalLife::keep(Table &table)
{
    opened_.push_back(std::make_unique<ScopedOpen>(table));
}

JournalStart JournalLife::create()
{
    session_.exitPayroll = false;
    returnState = {};
    uifMoreThanOneMonth = false;

    JournalStart start;
    start.help = readHelpFile(session_.programFolder);
    if (!start.help)
        session_.prompt.inform(helpFileMissingText(session_.english));
    keep(data_.company);

    start.settings = readCertificateSettings(session_.payrollFolder);
    start.reconIndex = reconciliationPeriodIndex(start.settings.reconPeriod);
    writeCertificateYearKeys(session_.payrollFolder);
    start.uifFile = uifFile(start.settings.uifSuffix);

    start.uifMailbox = mail_.uifMailbox();
    const int method = mail_.method();
    if (method == GmailMethod || method == CustomMethod)
        start.mailUser = mail_.senderAddress();
    return start;
}

void JournalLife::show()
{
    for (Table *table :
         {&data_.periods, &data_.employees, &data_.accounts, &data_.transactions, &data_.paySheet,
          &data_.certificateLines, &data_.payrollCreator, &data_.certificateLines1,
          &data_.certificateLines2, &data_.certificateLines3, &data_.certificateLines4,
          &data_.etiReport, &data_.namibianCodes})
        keep(*table);
    monthMap_ = openTableIn(session_.databases, session_.payrollFolder, MonthMapTable);
    copyAccountCodes();
}

// The pay sheet takes each line's SARS code from the twenty accounts.
void JournalLife::copyAccountCodes()
{
    Table &accounts = data_.accounts;
    accounts.first();
    for (int number = 1; number <= AccountCount && !accounts.eof(); ++number) {
        session_.account(number).sarsCode = accounts.field("Kode").asString().left(20);
        accounts.next();
    }
}

QString JournalLife::changeUifSuffix(const QString &suffix)
{
    return keepUifSuffix(session_.payrollFolder, data_.company.field("WVFNommer").asString(),
                         suffix);
}

QString JournalLife::uifFile(const QString &suffix) const
{
    return uifFileName(session_.payrollFolder, data_.company.field("WVFNommer").asString(), suffix);
}

void JournalLife::close(const JournalClosing &closing)
{
    writeClosingSettings(session_.payrollFolder, closing.sarsFileName, closing.reconPeriod);
    monthMap_.reset();
    opened_.clear();
    mail_.writeUifMailbox(closing.uifMailbox);
}

} // namespace velder
