// The leave file's lists.
#include "payrun/leave/leave_choices_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "platform/db/connection/query.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/show_errors.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// A query of its own reads the rows, so the table object behind `view` keeps its current record.
// `sql` needs a `%1` for the table name; `{db}` is left for the query, which has the folder. The
// result is returned already open.
Query rowsOf(DataModule &data, const Table &view, const QString &sql)
{
    Query rows(data.session().databases);
    rows.setDatabaseFolder(view.databaseFolder());
    rows.setSql(sql.arg(view.tableName()));
    rows.open();
    return rows;
}

} // namespace

// Number 12 gives the key "12" and the text "12", two spaces and the name. The key stays text
// here; a caller that wants a number converts it.
QList<FieldEditors::LookupItem> paySheetEmployeeItems(DataModule &data)
{
    Query rows = rowsOf(data, data.paySheet,
                        QStringLiteral("SELECT Nommer, Naam FROM {db}.%1 ORDER BY Nommer"));
    QList<FieldEditors::LookupItem> items;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString number = rows.value(QStringLiteral("Nommer")).toString();
        items.append({number, number + QStringLiteral("  ") +
                                  rows.value(QStringLiteral("Naam")).toString()});
    }
    return items;
}

// Names come sorted, and a name stored twice is listed twice. With no work groups the list is
// empty.
QStringList workgroupNames(DataModule &data)
{
    Query rows = rowsOf(data, data.workgroups,
                        QStringLiteral("SELECT Werkspan FROM {db}.%1 ORDER BY Werkspan"));
    QStringList names;
    for (rows.first(); !rows.eof(); rows.next())
        names.append(rows.value(QStringLiteral("Werkspan")).toString());
    return names;
}

// Both editors are made by the same `company`, so one read() fills them and one post() stores
// them.
void addWorkingDates(FieldEditors &company, QFormLayout *form, QWidget *parent)
{
    const QString hint = QStringLiteral("Gebruik regter muisknop");
    for (const auto &[caption, field] :
         {std::pair{"Start Date", "BPerDatum"}, std::pair{"End Date", "EPerDatum"}}) {
        TypedDateEdit *date = company.dateEdit(QString::fromLatin1(field), parent);
        date->setToolTip(hint);
        form->addRow(QString::fromLatin1(caption), date);
    }
}

// `rowsLayout` and `boxes` are put in place empty, above the buttons. A derived dialog fills them
// in its own constructor, which runs after this one, and its widgets still land between dates and
// buttons.
WorkingDatesDialog::WorkingDatesDialog(Session &session, DataModule &data, QWidget *parent)
    : QDialog(parent), session_(session), company_(data.company, session.prompt)
{
    auto *layout = new QVBoxLayout(this);
    rowsLayout = new QFormLayout;
    addWorkingDates(company_, rowsLayout, this);
    layout->addLayout(rowsLayout);
    boxes = new QVBoxLayout;
    layout->addLayout(boxes);
    okBtn = new QPushButton(QStringLiteral("OK"), this);
    okBtn->setObjectName(QStringLiteral("OKBtn"));
    cancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    cancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(okBtn, &QPushButton::clicked, this, &WorkingDatesDialog::saveDates);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    layout->addLayout(buttons);
}

// Reading at show time rather than in the constructor also fills editors that a derived
// constructor has added to `company_` by then.
void WorkingDatesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    company_.read();
}

// When post() fails the error is shown and the dialog stays open, so an Accepted result means the
// record was stored.
void WorkingDatesDialog::saveDates()
{
    if (showingErrors(session_.prompt, [this] { company_.post(); }))
        accept();
}

} // namespace velder
