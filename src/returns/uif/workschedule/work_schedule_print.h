// The commands of the page "Workschedule" and what follows their options:
// the run of the command's member over all twelve months, then one document
// of the range's employees that have schedule lines, each on pages of its
// own.  A range without lines still gives a document to preview, saying so.
#pragma once

#include "platform/report/positioned_layout.h"
#include "returns/uif/ui19/employer_signature.h"
#include "returns/uif/ui19/ui19_run.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace velder {

class Table;
class DataModule;
struct Session;

enum class WorkScheduleReport { FR_WorkSched, FR_UI19Sum, FR_WorkSched2 };

struct WorkScheduleCommand {
    QString caption;
    const char *button;
    Ui19Member member;
    WorkScheduleReport report;
};

// "PRINT WORKSCHEDULE", "ANNUAL UI19PER WORKER", "PRINT WORKSCHEDULE 2".
const QList<WorkScheduleCommand> &workScheduleCommands();

struct WorkSchedulePrint {
    Money ceiling;                              // for the ceiling box, once the run read it
    std::optional<PositionedDocument> document; // nothing when a check stopped the command
};

struct WorkScheduleSettings {
    EmployerSignature signature;
    QDateTime printed;
    bool moreThanOneMonth = false;
};

WorkSchedulePrint printWorkSchedule(Session &session, DataModule &data, Table &monthMap,
                                    const WorkScheduleCommand &command, const Ui19Options &options,
                                    const WorkScheduleSettings &settings,
                                    const Ui19Progress &progress = {});

// The schedule document of the last run for the options' range.
PositionedDocument workScheduleDocument(Session &session, DataModule &data,
                                        WorkScheduleReport report, const Ui19Options &options,
                                        const WorkScheduleSettings &settings,
                                        const QList<Ui19Dates> &dates = {});

} // namespace velder
