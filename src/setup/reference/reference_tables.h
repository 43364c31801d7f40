// The payroll's reference tables as the setup forms edit them: work groups,
// banks, grades, departments and job titles.
//
// Each is a description that the one reference-table editor works from: the
// data-module view it edits, its fields with their grid titles, panel
// captions and kinds of input, the question that deletes a row and the notes
// shown beside it.
#pragma once

#include "platform/forms/grid/grid_model.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velder {

class DataModule;
class Table;

struct ReferenceField {
    enum class Input { Text, Number, Memo };

    QString field;
    QString column; // the grid's title
    QString label;  // the panel's caption
    Input input = Input::Text;
    GridColumn::Shown shown = GridColumn::Shown::Text;
};

struct ReferenceTable {
    QString name; // the tab that shows it
    Table DataModule::*view;
    QList<ReferenceField> fields;
    // Asked before a row goes, followed by the row's first field in capitals.
    QString deleteQuestion;
    // Shown when a number field's text is no number; nothing is stored then.
    QString numbersInvalid;
    QStringList notes;
};

const ReferenceTable &workGroupsTable();
const ReferenceTable &banksTable();
const ReferenceTable &gradesTable();
const ReferenceTable &departmentsTable();
const ReferenceTable &jobTitlesTable();

} // namespace velder
