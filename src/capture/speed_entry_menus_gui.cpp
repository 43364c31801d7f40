// The speed entries' right-click menus.  The entries whose commands come
// later say so when chosen.
#include "capture/speed_entry_form.h"

#include "capture/day_rules.h"
#include "core/session.h"
#include "data/formdata.h"
#include "platform/forms/not_built_yet.h"
#include "platform/forms/record_grid_widget.h"

#include <QMenu>

namespace velder {

namespace {

const char *const WeekDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                "Friday", "Saturday", "Sunday"};

QStringList captions(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

QAction *disabledEntry(QMenu *menu, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setEnabled(false);
    return action;
}

} // namespace

void TSpoedForm::buildMenus()
{
    for (const char *grid : {"TGrid2", "DBGrid3", "DBGrid4", "DBGrid6", "DBGrid7"})
        attachMenu(QString::fromLatin1(grid), registerMenu(this));

    auto *days = new QMenu(this);
    connect(days->addAction(QStringLiteral("Change to a normal work day")), &QAction::triggered, this,
            [this] { run([this] { setHoliday(data_.TableBSUre, false); }); });
    connect(days->addAction(QStringLiteral("Change to a holiday")), &QAction::triggered, this,
            [this] { run([this] { setHoliday(data_.TableBSUre, true); }); });
    attachMenu(QStringLiteral("DBGrid5"), days);

    auto *pieceWork = new QMenu(this);
    connect(pieceWork->addAction(QStringLiteral("Fill PieceWHrs with a number")), &QAction::triggered,
            this, &TSpoedForm::Fill1Click);
    attachMenu(QStringLiteral("DBGrid8"), pieceWork);

    auto *quantities = new QMenu(this);
    disabledEntry(quantities->addMenu(QStringLiteral("Paysheet quantities")),
                  QString::fromUtf8("Dra oor vanaf personeell\u00EAer"));
    addRecordMoves(quantities);
    QMenu *etiHours = quantities->addMenu(QStringLiteral("ETI Hrs - column"));
    addLaterEntries(etiHours, captions({"Fill column with specific account hours",
                                        "Fill column with normal working hours plus overtime",
                                        "Fill column with normal working hrs",
                                        "Fill column with a number"}));
    for (int hidden : {1, 2})
        etiHours->actions().at(hidden)->setVisible(false);
    addLaterEntries(quantities, captions({"Export paysheet qty's to Excel"}));
    attachMenu(QStringLiteral("VGrid1"), quantities);

    auto *tariffs = new QMenu(this);
    addLaterEntries(tariffs, captions({"Increase tariff1 - add an amount",
                                       "Increase tariff1 - percentage wise",
                                       "Post new tariffs to personnel file and update overtime rates",
                                       "Change \"Betaal\" status"}));
    addRecordMoves(tariffs);
    addLaterEntries(tariffs, captions({"Export tariffs to Excel"}));
    attachMenu(QStringLiteral("TGrid1"), tariffs);

    const std::pair<const char *, const char *> exports[] = {{"VGrid2", "Export earnings to Excel"},
                                                             {"AGrid1", "Export deductions to Excel"},
                                                             {"AGrid2", "Export summary to Excel"}};
    for (const auto &[grid, caption] : exports) {
        auto *menu = new QMenu(this);
        addLaterEntries(menu, captions({caption}));
        addRecordMoves(menu);
        attachMenu(QString::fromLatin1(grid), menu);
    }

    auto *leave = new QMenu(this);
    addLaterEntries(leave, captions({"Reset page"}));
    disabledEntry(leave, QStringLiteral("Determine absence"));
    disabledEntry(leave, QStringLiteral("Determine leave increment - 1hr for every 17 hrs"));
    addLaterEntries(leave, captions({"Export to Excel"}));
    attachMenu(QStringLiteral("DBGrid2"), leave);
}

QMenu *TSpoedForm::registerMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    addLaterEntries(menu, captions({"Reset register"}));
    QMenu *speed = menu->addMenu(QStringLiteral("Speed entries"));
    for (int week = 1; week <= 5; ++week) {
        QMenu *days = speed->addMenu(week < 5 ? QStringLiteral("Week %1").arg(week) : QStringLiteral("Week5"));
        QStringList names;
        for (const char *day : WeekDays)
            names.append(QString::fromLatin1(day));
        addLaterEntries(days, names);
    }
    disabledEntry(speed, QStringLiteral("As per setup"));
    addLaterEntries(menu->addMenu(QStringLiteral("Calc totals")),
                    captions({"Overtime daily basis", "Overtime after full hours", "Deduct lunch hours",
                              "Special calculation", "Add week6 Special Calc"}));
    addLaterEntries(menu->addMenu(QStringLiteral("Post to paysheet")),
                    captions({"Post and convert hrs to days", "Post and do not convert hrs", "Special Post"}));
    QMenu *excel = menu->addMenu(QStringLiteral("Export to Excel"));
    connect(excel->addAction(QStringLiteral("Numbers and Names")), &QAction::triggered, this,
            &TSpoedForm::Employeenamesandno1Click);
    addLaterEntries(excel, captions({"Week 1", "Week 2", "Week 3", "Week 4", "Week 5"}));
    return menu;
}

void TSpoedForm::addLaterEntries(QMenu *menu, const QStringList &entries)
{
    for (const QString &caption : entries)
        connect(menu->addAction(caption), &QAction::triggered, this,
                [this, caption] { showNotBuiltYet(session_.prompt, caption); });
}

// "First record" and "Last record" of the pay sheet under the filter.
void TSpoedForm::addRecordMoves(QMenu *menu)
{
    connect(menu->addAction(QStringLiteral("First record")), &QAction::triggered, this,
            [this] { run([this] { data_.Table16.first(); }); });
    connect(menu->addAction(QStringLiteral("Last record")), &QAction::triggered, this,
            [this] { run([this] { data_.Table16.last(); }); });
}

void TSpoedForm::attachMenu(const QString &gridName, QMenu *menu)
{
    menus_.insert(gridName, menu);
    RecordGridWidget *view = grids_.value(gridName);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            [view, menu](const QPoint &at) { menu->popup(view->viewport()->mapToGlobal(at)); });
}

} // namespace velder
