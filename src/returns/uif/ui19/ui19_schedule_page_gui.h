// What the pages "UI19 Monthly Report" and "Workschedule" share: three
// read-only grids (the employees, the current employee's schedule lines of
// the last run in year order, the month map) and the way a print command
// runs: the month map repaired, the options asked, the command's run and
// document, the ceiling box filled, the bars hidden, the grids shown afresh
// and the document previewed.
#pragma once

#include "platform/report/positioned_layout_gui.h"
#include "returns/uif/ui19/employer_signature.h"
#include "returns/uif/ui19/ui19_run.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QGridLayout;
class QProgressBar;
class QTableView;

namespace velder {

class GridModel;
class RecordGridWidget;
class DataModule;
struct Session;

class Ui19SchedulePage : public QWidget {
public:
    ~Ui19SchedulePage() override;

    // When the dialog shows: the month map it works on and the signature
    // loaded for the forms; the grids open their views.
    void dialogShown(Table &monthMap, const EmployerSignature &signature);
    // Before the dialog closes its tables.
    void dialogClosing();
    void showAfresh();

    // What the dialog hands in; tests hand in their own.
    std::function<void()> checkMonthPeriods;                // the dialog's CheckMonthPeriods
    std::function<std::optional<Ui19Options>()> askOptions; // the page's options dialog
    std::function<void(Money)> showCeiling;                 // the ceiling box
    PositionedPreview preview;

    RecordGridWidget *employeesGrid = nullptr;
    QTableView *scheduleGrid = nullptr; // the current employee's schedule lines
    QTableView *monthsGrid = nullptr;   // the month map

protected:
    // The grids fill the layout's first two columns.
    Ui19SchedulePage(Session &session, DataModule &data, const bool &moreThanOneMonth,
                     QWidget *parent);

    // What a command's run gives: the ceiling it read and the document to
    // preview, none when a check stopped it.
    struct Printed {
        Money ceiling;
        std::optional<PositionedDocument> document;
    };
    using Run = std::function<Printed(Table &monthMap, const Ui19Options &options)>;
    void print(const Run &run, const QList<QProgressBar *> &bars);

    // A progress bar of the page, hidden until a run starts it.
    QProgressBar *progressBar(const char *name, QWidget *parent);
    static void start(QProgressBar *bar, int maximum);
    static void step(QProgressBar *bar);

    Session &session_;
    DataModule &data_;
    const bool &moreThanOneMonth_;
    EmployerSignature signature_;
    QGridLayout *layout_ = nullptr;

private:
    Table *monthMap_ = nullptr;
    std::unique_ptr<Table> scheduleTable_;
    std::unique_ptr<Table> monthsTable_;
    GridModel *employeesModel_ = nullptr;
    GridModel *scheduleModel_ = nullptr;
    GridModel *monthsModel_ = nullptr;
};

} // namespace velder
