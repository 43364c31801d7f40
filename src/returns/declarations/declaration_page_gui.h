// One detail page of the EMP201 history: the grid over its declaration table,
// a navigator (first, prior, next, last, delete), four filter boxes, each
// with the value typed or chosen beside it, and "Print Report".  A click on a
// box filters the table afresh (declaration_filter.h); a value changed after
// the click counts at the next click.  Leaving the page unticks the boxes.
#pragma once

#include "platform/forms/grid/grid_model.h"

#include <QStringList>
#include <QWidget>
#include <array>

class QCheckBox;
class QHBoxLayout;
class QPushButton;

namespace velder {

class NavigatorWidget;
class RecordGridWidget;
class Table;
struct Session;

struct DeclarationFilterChoice {
    QString field;
    QString label;
    QStringList choices; // none: the value is typed
};

struct DeclarationPageSetup {
    QList<GridColumn> columns;
    // The columns from this one on are the ones the person fills (cream, the
    // others grey) and the grid takes typing; -1: a read-only grid.
    int firstTypedColumn = -1;
    std::array<DeclarationFilterChoice, 4> filters;
};

class DeclarationPage : public QWidget {
public:
    DeclarationPage(Session &session, Table &rows, const DeclarationPageSetup &setup,
                    QWidget *parent = nullptr);

    RecordGridWidget *grid;
    NavigatorWidget *navigator;
    std::array<QCheckBox *, 4> filterBoxes;
    std::array<QWidget *, 4> filterValues; // a QLineEdit or a QComboBox
    QPushButton *printButton;
    QHBoxLayout *buttons; // "Print Report" and whatever the form adds

    // Filters the table by the ticked boxes.
    void filter();
    // Unticks every box and shows every row.
    void leave();
    void showRows();

private:
    void run(const std::function<void()> &step);

    Session &session_;
    Table &rows_;
    std::array<QString, 4> fields_;
};

} // namespace velder
