// The three steps of the master batch.
#include "payslips/bankfiles/master_batch.h"

#include "core/session.h"
#include "data/formdata.h"
#include "payslips/bankfiles/field_formatters.h"
#include "platform/error.h"
#include "platform/i18n/texts.h"
#include "platform/ini/ini_file.h"
#include "platform/money/rounding.h"
#include "platform/money/typed_amount.h"
#include "platform/prompt/prompt.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace velder {

namespace {

// Carries one bank file through several payrolls: it is created with the first, added to by later
// ones and closed by the last. Between steps the running count and total wait in the data root's
// RESET.INI, from which an adding step reads them before it appends. runMasterBatchStep turns the
// step into a PaymentFile with callbacks and leaves the asking and writing to writePaymentFile.
// The total is written by batchTotalText and must stay readable for readBatchTotal.
const QString Section = QStringLiteral("OORPLASING");
const QString CountKey = QStringLiteral("AANTAL");
const QString TotalKey = QStringLiteral("TOTAAL");

// What differs between the three steps.
struct StepTexts {
    const char *english;
    // Decoded as UTF-8 because of its accented letters. The other two texts are read as Latin-1
    // and should keep to ASCII.
    const char *afrikaans;
    const char *success;
};

// Indexed by int(step), so the entries must stand in the order of the enum's values.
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

IniFile dataRootSettings(const Session &session)
{
    return IniFile(QDir(session.DataRoot).absoluteFilePath(QStringLiteral("RESET.INI")));
}

void writeRunningFigures(IniFile &settings, qint64 count, Money total)
{
    settings.writeString(Section, CountKey, QString::number(count));
    settings.writeString(Section, TotalKey, batchTotalText(total));
}

} // namespace

const QString MasterBatchFile = QStringLiteral("BankTransfer.txt");
const QString NoMasterBatchText =
    QStringLiteral("No master batch is open: \"BankTransfer.txt\" is not in the data folder. "
                   "Create the master file first.");

QString batchTotalText(Money total)
{
    return AmountText(total);
}

Money readBatchTotal(const QString &text)
{
    QString amount = text.trimmed();
    // Accepts a decimal comma as well, since the text is then read by the rules of the C locale:
    // "1234,50" is taken as 1234.50.
    amount.replace(u',', u'.');
    const std::optional<Money> total =
        readTypedAmount(amount, QLocale::c(), ExtraDecimals::Rounded);
    // An unreadable total stops the step. Taking it as zero would leave the amounts of the earlier
    // payrolls out of the running total and the trailer.
    if (!total)
        throw Error(QStringLiteral("The master batch total TOTAAL=%1 in the data folder's "
                                   "RESET.INI is no amount.")
                        .arg(text));
    return RoundCents(*total);
}

std::optional<PaymentBatch>
runMasterBatchStep(Session &session, TFormdata &data, const CatsBoxes &boxes, MasterBatchStep step,
                   const std::function<void(const PaymentBatch &)> &showTotals)
{
    const bool adding = step != MasterBatchStep::Create;
    const bool finalising = step == MasterBatchStep::AddAndFinalise;
    PaymentFile file;
    file.path = QDir(session.DataRoot).absoluteFilePath(MasterBatchFile);
    IniFile settings = dataRootSettings(session);
    if (adding) {
        // Tested before the running figures are read and anything is asked, so a step without an
        // open batch ends with the message and changes nothing.
        if (!QFileInfo::exists(file.path)) {
            session.prompt.inform(NoMasterBatchText);
            return std::nullopt;
        }
        file.append = true;
        // A missing key counts as 0, and so does a missing total below. When a batch is created
        // this whole branch is skipped, and old figures in the settings are not carried into it.
        file.countBefore = settings.readInteger(Section, CountKey, 0);
        file.totalBefore =
            readBatchTotal(settings.readString(Section, TotalKey, QStringLiteral("0")));
    }
    const StepTexts &texts = Texts[int(step)];
    file.question =
        pick(session.Eng, QString::fromUtf8(texts.afrikaans), QString::fromLatin1(texts.english));
    file.complete = boxes.complete();
    file.completenessMessage = incompleteBoxesText(session.Eng);
    // Over the steps the file grows as header, details of each payroll, contra and trailer. The
    // header is therefore written only on creating and the closing records only on finalising.
    file.lines = [&](const PaymentBatch &batch) {
        QStringList lines = catsDetails(boxes, batch, CatsDetailKind::Cats);
        if (!adding)
            lines.prepend(catsHeader(boxes));
        if (finalising)
            lines << catsContra(boxes, companyBank(data))
                  << catsTrailer(batch.count(), batch.total());
        return lines;
    };
    // Kept apart from the building of lines, which changes no settings. With 5 records before and
    // 3 added, 8 is stored for the next step; finalising stores zeros instead.
    file.afterWriting = [&](const PaymentBatch &batch) {
        if (finalising)
            writeRunningFigures(settings, 0, Money());
        else
            writeRunningFigures(settings, batch.count(), batch.total());
    };
    file.showTotals = showTotals;
    file.successMessage = QString::fromLatin1(texts.success);
    // The callbacks hold references to locals such as settings and finalising, so they must be
    // done by the time this call returns.
    return writePaymentFile(session, data, file);
}

} // namespace velder
