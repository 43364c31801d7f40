// The three fills of the hours-worked column.
#include "capture/bulkcommands/speed_entry_hours.h"

#include "capture/speedentry/speed_entry_master.h"
#include "capture/speedentry/speed_entry_walk.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/payrules/line_one_pay.h"
#include "setup/payrules/overtime_settings.h"

namespace velder {

namespace {

const QString HoursWorked = QStringLiteral("UreGewerk");

double quantity(Table &row, int line)
{
    return row.field(QStringLiteral("Hoev%1").arg(line)).asFloat();
}

} // namespace

void fillHoursWorkedFromLines(DataModule &data, Progress *progress)
{
    Session &session = data.session();
    const LineOneHours lineOne = readLineOneHours(data);
    if (!answeredYes(session.prompt,
                     pick(session.english,
                          QStringLiteral("Maak die \"Uregewerk\" kolom gelyk aan normale ure "
                                         "gewerk plus oortyd ure gewerk plus Sondag ure gewerk ?"),
                          QStringLiteral("Make the \"Uregewerk\" column equal to normal hours "
                                         "worked plus overtime hours worked plus Sunday hours "
                                         "worked ?"))))
        return;
    walkRows(session.databases, data.paySheet, progress, [&](Table &row) {
        row.field(HoursWorked)
            .setFloat(quantity(row, 1) * lineOne.perUnit(shownEmployeeLineOne(data)) +
                      quantity(row, 2) + quantity(row, 3));
    });
}

void fillHoursWorkedWithNumber(DataModule &data, Progress *progress)
{
    Prompt &prompt = data.session().prompt;
    const bool eng = data.session().english;
    const std::optional<QString> typed = prompt.inputText(
        QStringLiteral("Ure gewerk"), QStringLiteral("Lees die verlangde ure gewerk in"),
        QStringLiteral("9.00"));
    if (!typed)
        return;
    const std::optional<double> hours = typedHours(*typed);
    if (!hours) {
        prompt.error(pick(eng, NotAValidValue, NotAValidValueEnglish));
        return;
    }
    if (!answeredYes(prompt,
                     pick(eng, QStringLiteral("Maak die \"Uregewerk\" kolom gelyk aan die "),
                          QStringLiteral("Make the \"Uregewerk\" column equal to ")) +
                         *typed + QStringLiteral(" ?")))
        return;
    walkRows(data.session().databases, data.paySheet, progress,
             [&hours](Table &row) { row.field(HoursWorked).setFloat(*hours); });
}

bool summariseHoursWorked(DataModule &data, const CountedLines &counted, Progress *progress)
{
    Session &session = data.session();
    std::optional<LineOneHours> lineOne; // asked only where line 1 counts
    if (counted[0])
        lineOne = readLineOneHours(data);
    if (!answeredYes(session.prompt, QStringLiteral("Combine the total hours?")))
        return false;
    Table &master = data.employees;
    walkRows(session.databases, data.paySheet, progress, [&](Table &row) {
        double sum = lineOne ? quantity(row, 1) * lineOne->perUnit(shownEmployeeLineOne(data)) : 0;
        for (int line = 2; line <= 10; ++line)
            if (counted[line - 1])
                sum += quantity(row, line);
        // the master follows the pay sheet's row; a row without one adds none
        if (counted[10] && !master.isEmpty() &&
            master.field("Nommer").asInteger() == row.field("Nommer").asInteger())
            sum += master.field(QString::fromLatin1(PieceWorkHoursField)).asFloat();
        row.field(HoursWorked).setFloat(sum);
    });
    return true;
}

} // namespace velder
