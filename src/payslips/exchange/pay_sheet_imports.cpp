// Applying an import file to the pay sheet, and the menu command around it.
#include "payslips/exchange/pay_sheet_imports.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/transactions/transaction.h"
#include "platform/error.h"
#include "platform/prompt/default_no.h"
#include "platform/prompt/prompt.h"

namespace velder {

namespace {

const QString ImportQuestion = QStringLiteral("Import clock data to Velder Lone - are you sure?");

// Earnings and Deductions carry the clock data: asked first, "Successfully
// transferred" after.
bool isClockData(PaySheetImport kind)
{
    return kind == PaySheetImport::Earnings || kind == PaySheetImport::Deductions;
}

void setValue(const Field &field, const std::variant<QString, double, Money> &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        field.setString(*text);
    else if (const auto *number = std::get_if<double>(&value))
        field.setFloat(*number);
    else
        field.setMoney(std::get<Money>(value));
}

QString linesCounted(int count)
{
    return count == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(count);
}

// The counts, then each skipped line with its reason.
QString importOutcomeText(const ImportOutcome &outcome)
{
    QString text = QStringLiteral("%1 applied, %2 skipped.")
                       .arg(linesCounted(outcome.applied), linesCounted(outcome.skipped.size()));
    if (!outcome.skipped.isEmpty())
        text += u'\n' + skippedLinesText(outcome.skipped);
    return text;
}

void sayOutcome(Prompt &prompt, PaySheetImport kind, const ImportOutcome &outcome)
{
    if (outcome.applied == 0) {
        prompt.warn(QStringLiteral("Nothing was transferred.\n") + importOutcomeText(outcome));
        return;
    }
    prompt.inform(isClockData(kind)
                      ? QStringLiteral("Successfully transferred\n") + importOutcomeText(outcome)
                      : importOutcomeText(outcome));
}

} // namespace

ImportOutcome applyImport(DataModule &data, const ImportFile &file)
{
    Table &sheets = data.paySheet;
    ImportOutcome outcome{0, file.skipped};
    const QVariant shown = sheets.isEmpty() ? QVariant() : sheets.field("Nommer").storedValue();
    Transaction transaction(data.session().databases);
    for (const ImportRecord &record : file.records) {
        if (!sheets.findKey({record.employee})) {
            outcome.skipped.append({record.line, notOnPaySheet(record.employee)});
            continue;
        }
        sheets.edit();
        for (const ImportValue &value : record.values)
            setValue(sheets.field(value.field), value.value);
        sheets.post();
        ++outcome.applied;
    }
    transaction.commit();
    if (shown.isValid())
        sheets.findKey({shown});
    return outcome;
}

void requireOpenPaySheet(DataModule &data)
{
    if (!data.paySheet.isActive())
        throw Error(QStringLiteral("The pay sheet shows a posted period: go forward to the "
                                   "current period to import into its pay sheet."));
}

void runPaySheetImport(Session &session, DataModule &data, PaySheetImport kind)
{
    requireOpenPaySheet(data);
    Prompt &prompt = session.prompt;
    if (isClockData(kind) &&
        askDefaultNo(prompt, ImportQuestion, QuestionKind::Warning) != Answer::Yes)
        return;
    const std::optional<QString> path =
        prompt.chooseFile(QStringLiteral("Open"), session.payrollFolder, QString());
    if (!path)
        return;
    sayOutcome(prompt, kind, applyImport(data, readImportFile(kind, *path)));
}

} // namespace velder
