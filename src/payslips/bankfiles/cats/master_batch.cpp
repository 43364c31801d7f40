// The three steps of the master batch.
#include "payslips/bankfiles/cats/master_batch.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payslips/bankfiles/cats/master_batch_payrolls.h"
#include "payslips/bankfiles/field_formatters.h"
#include "platform/error.h"
#include "platform/files/path_lookup.h"
#include "platform/i18n/texts.h"
#include "platform/ini/ini_file.h"
#include "platform/money/rounding.h"
#include "platform/money/typed_amount.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

namespace velder {

namespace {

// Runs one step of a batch that grows over several payrolls, keeping its state in two files of the
// data root: the record lines in the batch file, and the running count, total and payroll list in
// the settings. A step reads both, asks before it drops or replaces transfers, and gives
// writePaymentFile the figures so far and a function for the new lines. Only the hook after
// writing changes the settings, so they follow a file that is already there. The list must stay in
// the order of the detail records, because one payroll's records are found by counting.
const QString Section = QStringLiteral("OORPLASING");
const QString CountKey = QStringLiteral("AANTAL");
const QString TotalKey = QStringLiteral("TOTAAL");

// What differs between the three steps.
struct StepTexts {
    const char *english;
    // Holds non-ASCII letters and is therefore decoded as UTF-8, while the other two texts are
    // decoded as Latin-1.
    const char *afrikaans;
    const char *success;
};

// Indexed by int(step), so the rows must stay in the order of MasterBatchStep.
const StepTexts Texts[] = {
    {"Create a master batch file?. Only bank transfer employees marked \"paid\" (Betaal) will be "
     "included.",
     "Skep 'n meester teks betaall\u00EAer?. Slegs persone met betaalmetode \"Bankoorplasing\" en "
     "wat gemerk \"Betaal\" is, sal ingesluit word.",
     "Master Batch file is created suc."},
    {"Add a company to the master batch file?. Only bank transfer employees marked \"paid\" "
     "(Betaal) will be included.",
     "Voeg 'n maatskappy by tot die meester teks betaall\u00EAer?. Slegs persone met "
     "betaalmetode \"Bankoorplasing\" en wat gemerk \"Betaal\" is, sal ingesluit word.",
     "The company has been added to the Master Batch file"},
    {"Add a company and finalise master batch file?. Only bank transfer employees marked "
     "\"paid\" (Betaal) will be included.",
     "Voeg 'n maatskappy by die meester teks betaall\u00EAer en finaliseer?. Slegs persone met "
     "betaalmetode \"Bankoorplasing\" en wat gemerk \"Betaal\" is, sal ingesluit word.",
     "The company has been added and the Master Batch file finalised"},
};

const QString SettingsFile = QStringLiteral("RESET.INI");

IniFile dataRootSettings(const Session &session)
{
    return IniFile(QDir(session.dataRoot).absoluteFilePath(SettingsFile));
}

// Makes the edits on a copy of the data root's settings and saves the result
// in one write, so that a failing edit leaves the file as it was.
void editSettingsWhole(const Session &session, const std::function<void(IniFile &)> &edit)
{
    const QString path = findCaseInsensitive(session.dataRoot, SettingsFile);
    // Removes its folder when it goes out of scope, also when an edit throws, so no copy of the
    // settings stays behind.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw Error(QStringLiteral("No temporary folder for editing %1: %2")
                        .arg(QDir::toNativeSeparators(path), scratch.errorString()));
    const QString copy = scratch.filePath(SettingsFile);
    // Without a settings file there is nothing to copy, and the edit starts on a file that does
    // not exist yet.
    if (QFileInfo::exists(path))
        writeAnsiLines(copy, readAnsiLines(path), FileLife::PrivateFolder);
    IniFile edited(copy);
    edit(edited);
    writeAnsiLines(path, readAnsiLines(copy));
}

void writeRunningFigures(IniFile &settings, qint64 count, Money total)
{
    settings.writeString(Section, CountKey, QString::number(count));
    settings.writeString(Section, TotalKey, batchTotalText(total));
}

// What the data root holds of a batch before a step.
struct OpenBatch {
    bool exists = false; // "BankTransfer.txt" is there
    qint64 count = 0;
    QList<BatchPayroll> payrolls;

    // Begun and not yet finalised.
    bool isOpen() const { return exists && (count != 0 || !payrolls.isEmpty()); }
};

// A finalised batch leaves its file in place but a count of 0 and no payrolls, so exists is true
// and isOpen() false. Create then asks no question about dropping transfers.
OpenBatch openBatch(const IniFile &settings, const QString &path)
{
    return {QFileInfo::exists(path), settings.readInteger(Section, CountKey, 0),
            readBatchPayrolls(settings)};
}

// The folder identifies the payroll in the list, so it is made absolute and cleaned for later
// comparison. The name is for messages: folder "C:/Pay/Weekly" with company "ABC" gives "Weekly
// (ABC)", and without a company name just "Weekly".
BatchPayroll thisPayroll(const Session &session, DataModule &data)
{
    const QString folder = QDir::cleanPath(QDir(session.payrollFolder).absolutePath());
    const QString company = companyBank(data).name.trimmed();
    const QString name = QFileInfo(folder).fileName();
    return {folder, company.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, company)};
}

// A new batch drops the transfers of the open one: asked first, naming whose they are.
bool newBatchConfirmed(Session &session, const OpenBatch &batch)
{
    // The count can be above 0 while no payrolls are listed; the question then has no names to
    // give.
    const QString whose =
        batch.payrolls.isEmpty()
            ? QStringLiteral("earlier payrolls")
            : QStringLiteral("the payrolls %1").arg(batchPayrollNames(batch.payrolls));
    return askDefaultNo(
               session.prompt,
               QStringLiteral("A master batch is open: \"BankTransfer.txt\" holds %1 transfer(s) "
                              "of %2. A new master file drops them. Create a new master file?")
                   .arg(batch.count)
                   .arg(whose),
               QuestionKind::Warning, Buttons::YesNo) == Answer::Yes;
}

// A payroll goes into a batch once: adding it again replaces its transfers.
bool replacementConfirmed(Session &session, const BatchPayroll &payroll)
{
    return askDefaultNo(
               session.prompt,
               QStringLiteral("The payroll %1 already has %2 transfer(s) in the open master "
                              "batch. Replace them with its transfers of now?")
                   .arg(payroll.name)
                   .arg(payroll.records),
               QuestionKind::Warning, Buttons::YesNo) == Answer::Yes;
}

} // namespace

const QString MasterBatchFile = QStringLiteral("BankTransfer.txt");
const QString NoMasterBatchText =
    QStringLiteral("No master batch is open: \"BankTransfer.txt\" is not in the data folder. "
                   "Create the master file first.");

QString batchTotalText(Money total)
{
    return amountText(total);
}

// A decimal comma becomes a point before the text is read in the C locale, so "1234,56" and
// "1234.56" give the same amount on every machine. The error quotes the text as it stood in the
// settings.
Money readBatchTotal(const QString &text)
{
    QString amount = text.trimmed();
    amount.replace(u',', u'.');
    const std::optional<Money> total =
        readTypedAmount(amount, QLocale::c(), ExtraDecimals::Rounded);
    if (!total)
        throw Error(QStringLiteral("The master batch total TOTAAL=%1 in the data folder's "
                                   "RESET.INI is no amount.")
                        .arg(text));
    return roundCents(*total);
}

// Create starts from no kept lines; the adding steps start from the lines of the existing file,
// less any this payroll put in earlier. The lambdas below use the local variables by reference and
// also change batch, so these must live until writePaymentFile returns.
std::optional<PaymentBatch>
runMasterBatchStep(Session &session, DataModule &data, const CatsBoxes &boxes, MasterBatchStep step,
                   const std::function<void(const PaymentBatch &)> &showTotals)
{
    const bool adding = step != MasterBatchStep::Create;
    const bool finalising = step == MasterBatchStep::AddAndFinalise;
    PaymentFile file;
    file.path = QDir(session.dataRoot).absoluteFilePath(MasterBatchFile);
    IniFile settings = dataRootSettings(session);
    OpenBatch batch = openBatch(settings, file.path);
    const BatchPayroll payroll = thisPayroll(session, data);
    QStringList kept; // the lines of the open batch that stay
    if (!adding) {
        if (batch.isOpen() && !newBatchConfirmed(session, batch))
            return std::nullopt;
        // Drops the old list in memory only; the settings keep it until the new file has been
        // written.
        batch.payrolls.clear();
    } else {
        if (!batch.exists) {
            session.prompt.inform(NoMasterBatchText);
            return std::nullopt;
        }
        kept = readAnsiLines(file.path);
        // The figures so far are the base for the new payroll's transfers, so they must match the
        // kept lines.
        file.countBefore = batch.count;
        file.totalBefore =
            readBatchTotal(settings.readString(Section, TotalKey, QStringLiteral("0")));
        const qsizetype place = findBatchPayroll(batch.payrolls, payroll.folder);
        if (place >= 0) {
            // An entry with 0 records has nothing to replace, so no question is asked, but it is
            // still removed below to keep the payroll from being listed twice.
            if (batch.payrolls[place].records != 0 &&
                !replacementConfirmed(session, batch.payrolls[place]))
                return std::nullopt;
            // Needs the list with this payroll still in it to find its records, so removeAt comes
            // last. If the batch counts 10 transfers and this payroll had 3 of them, countBefore
            // drops to 7 and the kept records are numbered 1 to 7.
            const BatchWithout without = batchWithout(kept, batch.payrolls, place);
            kept = without.lines;
            file.countBefore -= without.records;
            file.totalBefore -= without.amount;
            batch.payrolls.removeAt(place);
        }
    }
    const StepTexts &texts = Texts[int(step)];
    file.question = pick(session.english, QString::fromUtf8(texts.afrikaans),
                         QString::fromLatin1(texts.english));
    file.complete = boxes.complete();
    file.completenessMessage = incompleteBoxesText(session.english);
    file.lines = [&](const PaymentBatch &written) {
        QStringList lines = kept + catsDetails(boxes, written, CatsDetailKind::Cats);
        // In the adding steps the header is already the first of the kept lines.
        if (!adding)
            lines.prepend(catsHeader(boxes));
        // The contra takes the bank details of the payroll that runs this last step, while the
        // trailer takes the running figures of the whole batch.
        if (finalising)
            lines << catsContra(boxes, companyBank(data))
                  << catsTrailer(written.count(), written.total());
        return lines;
    };
    file.afterWriting = [&](const PaymentBatch &written) {
        // A finalised batch is marked by an empty list and zero figures, which isOpen() reads as
        // closed. Otherwise the payroll goes to the end of the list, as its records went to the
        // end of the file, with its own rows.size() and not the running count.
        if (finalising)
            batch.payrolls.clear();
        else
            batch.payrolls.append({payroll.folder, payroll.name, written.rows.size()});
        // Figures and list are changed in one edit, so the settings never hold the new count
        // beside the old list.
        editSettingsWhole(session, [&](IniFile &edited) {
            if (finalising)
                writeRunningFigures(edited, 0, Money());
            else
                writeRunningFigures(edited, written.count(), written.total());
            writeBatchPayrolls(edited, batch.payrolls);
        });
    };
    file.showTotals = showTotals;
    file.successMessage = QString::fromLatin1(texts.success);
    return writePaymentFile(session, data, file);
}

} // namespace velder
