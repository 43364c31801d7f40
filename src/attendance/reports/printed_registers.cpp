// Preparing a printed attendance register.
#include "attendance/reports/printed_registers.h"

#include "attendance/clock_text.h"
#include "attendance/reports/printed_register_layouts.h"
#include "core/scoped_open.h"
#include "core/session.h"
#include "core/typed_whole_number.h"
#include "data/data_module.h"
#include "platform/error.h"
#include "platform/prompt/prompt.h"

#include <memory>

namespace velder {

namespace {

const QString MonthDayCodes[] = {QStringLiteral("Mo"), QStringLiteral("Tu"), QStringLiteral("We"),
                                 QStringLiteral("Th"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                 QStringLiteral("Su")};

constexpr int DaysInRegisterMonth = 31;
constexpr int CommentDays = 5;

std::unique_ptr<Table> payrollCursor(Session &session, const QString &name)
{
    auto table = std::make_unique<Table>(session.databases, name);
    table->setDatabaseFolder(session.payrollFolder);
    table->open();
    return table;
}

// "<caption> : <text>", nothing for an empty text.
QString labelled(const QString &caption, const QString &text)
{
    return text.isEmpty() ? QString() : caption + QStringLiteral(" : ") + text;
}

int groupNumber(const QString &text)
{
    if (text.trimmed().isEmpty())
        throw Error(QStringLiteral("Type the number of the pay group in \"Group\" first."));
    return typedWholeNumber(text);
}

} // namespace

RegisterChoice chooseRegister(RegisterFamily button, RegisterSelection selection, Prompt &prompt)
{
    RegisterChoice choice{button, selection, false};
    switch (button) {
    case RegisterFamily::Weekly:
        choice.landscape = prompt.ask(PrintLandscapeQuestion, QuestionKind::Confirmation,
                                      Buttons::YesNo) == Answer::Yes;
        break;
    case RegisterFamily::Monthly:
        prompt.inform(MonthlyNotice);
        choice.landscape = true;
        break;
    case RegisterFamily::WithComments:
        choice.landscape = true;
        break;
    case RegisterFamily::TwoWeekly:
    case RegisterFamily::NameList:
        break;
    }
    return choice;
}

RegisterSources readRegisterSources(Session &session, DataModule &data)
{
    RegisterSources sources;
    const auto company = payrollCursor(session, QStringLiteral("FIRMA"));
    const auto periods = payrollCursor(session, QStringLiteral("PERIODES"));
    sources.period = currentRegisterPeriod(*company, *periods);
    if (!company->isEmpty()) {
        sources.company = company->field(QStringLiteral("FirmaNaam")).asString();
        sources.workgroup = company->field(QStringLiteral("BWspan")).asString();
    }
    const ScopedOpen paySheet(data.paySheet);
    for (const QVariantList &row :
         data.paySheet.valuesOfRows({QStringLiteral("Nommer"), QStringLiteral("Naam"),
                                     QStringLiteral("Werkspan"), QStringLiteral("BetaalGrp")}))
        sources.lines.append(
            {row[0].toString(), row[1].toString(), row[2].toString(), row[3].toInt()});
    return sources;
}

std::optional<RegisterDates> registerDates(const std::optional<RegisterDates> &alternative,
                                           const std::optional<RegisterPeriod> &period)
{
    if (alternative)
        return alternative;
    if (period && period->begin.isValid() && period->end.isValid())
        return RegisterDates{period->begin, period->end};
    return std::nullopt;
}

QStringList monthDayCodes(const QDate &first)
{
    QStringList codes;
    for (int day = 0; day < DaysInRegisterMonth; ++day)
        codes.append(MonthDayCodes[first.addDays(day).dayOfWeek() - 1]);
    return codes;
}

QStringList commentCaptions(const QStringList &days)
{
    QStringList captions;
    for (int day = 0; day < CommentDays; ++day)
        captions += {days.value(day), QStringLiteral("A"), QStringLiteral("B")};
    return captions;
}

QList<RegisterLine> selectedLines(const QList<RegisterLine> &lines, RegisterSelection selection,
                                  const QString &workgroup, int group)
{
    QList<RegisterLine> selected;
    for (const RegisterLine &line : lines)
        if (selection == RegisterSelection::Everyone ||
            (selection == RegisterSelection::PerWorkgroup && line.workgroup == workgroup) ||
            (selection == RegisterSelection::PerGroup && line.payGroup == group))
            selected.append(line);
    return selected;
}

Report registerToPrint(RegisterFamily button, const RegisterWindowState &window,
                       const RegisterSources &sources, Prompt &prompt, const SystemFormats &formats)
{
    const int group =
        window.selection == RegisterSelection::PerGroup ? groupNumber(window.group) : 0;
    RegisterTexts texts;
    texts.company = sources.company;
    const std::optional<RegisterDates> dates = registerDates(window.alternative, sources.period);
    if (dates)
        texts.Date =
            formats.dateText(dates->from) + QStringLiteral(" To ") + formats.dateText(dates->to);
    texts.timeWorked = labelled(QStringLiteral("Time Worked"), window.settings.timeWorked);
    texts.timeOff = labelled(QStringLiteral("Time Off"), window.settings.timeOff);
    if (window.selection == RegisterSelection::PerWorkgroup)
        texts.Werkspan = QStringLiteral("Workgroup : ") + sources.workgroup;
    texts.dayCaptions = window.settings.days;
    texts.commentCaptions = commentCaptions(window.settings.days);
    const RegisterChoice choice = chooseRegister(button, window.selection, prompt);
    // The register's own first date, so that a month from the current period
    // gets its weekdays without alternative dates.
    if (choice.family == RegisterFamily::Monthly)
        texts.monthDays = monthDayCodes(dates ? dates->from : window.firstPicker);
    return printedRegister(
        choice, texts, selectedLines(sources.lines, window.selection, sources.workgroup, group));
}

} // namespace velder
