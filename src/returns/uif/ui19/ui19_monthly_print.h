// The three monthly UI-19 print commands and what follows their options:
// the run of the command's member, the check-year step and the form of the
// command's layout over the month's schedule.
#pragma once

#include "returns/uif/ui19/employer_signature.h"
#include "returns/uif/ui19/ui19_layouts.h"
#include "returns/uif/ui19/ui19_run.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace velder {

class Table;
class DataModule;
struct Session;

struct Ui19Command {
    QString caption;
    const char *button;
    Ui19Member member;
    Ui19Report report;
};

const QList<Ui19Command> &monthlyUi19Commands();

struct MonthlyUi19 {
    Money ceiling;                          // for the ceiling box, once the run read it
    std::optional<PositionedLayout> layout; // nothing when a check stopped the command
};

MonthlyUi19 printMonthlyUi19(Session &session, DataModule &data, Table &monthMap,
                             const Ui19Command &command, const Ui19Options &options,
                             bool moreThanOneMonth, const EmployerSignature &signature,
                             const QDateTime &printed, const Ui19Progress &progress = {});

} // namespace velder
