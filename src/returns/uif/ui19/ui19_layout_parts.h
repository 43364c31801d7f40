// The parts every monthly UI-19 layout is made of, each written into a block
// of a positioned layout from a given top down, returning where it ends: the
// title, the heading with the notice and the employer's details, the column
// heads, an employee's line, the declaration and the two legends at the foot.
// The portrait form has a column per item; the landscape forms split the
// remuneration into rands and cents and each date into day, month and year.
#pragma once

#include "platform/report/positioned_layout.h"
#include "returns/uif/ui19/ui19_contents.h"

#include <QList>
#include <QStringList>

namespace velder {

// The annual form is portrait with the line's year and month for A and B.
enum class Ui19Shape { Portrait, Landscape, Annual };

// A column of the employee lines: two lines of heads over one box, or over
// boxes of their own heads ("R" "C", "DD" "MM" "YY").
struct Ui19Column {
    QString head;
    QString subhead;
    QList<double> boxWidthsMm;
    QStringList boxHeads;

    double widthMm() const;
};

const QList<Ui19Column> &ui19Columns(Ui19Shape shape);

// The text of each box of the line, column after column.
QStringList ui19LineTexts(const Ui19Line &line, Ui19Shape shape);

// "12 345" for the rands of 12345.67: thousands grouped with a blank.
QString groupedRands(Money amount);

inline constexpr double Ui19LineMm = 5;
inline constexpr double Ui19LegendsMm = 42;

double addUi19Heading(LayoutBlock &block, double top, const Ui19Form &form, Ui19Shape shape);
double addUi19ColumnHeads(LayoutBlock &block, double top, Ui19Shape shape);
double addUi19Line(LayoutBlock &block, double top, const Ui19Line &line, Ui19Shape shape);
// The signature picture and the print date only on the landscape forms,
// and there only when the signature is in use.
double addUi19Declaration(LayoutBlock &block, double top, const Ui19Form &form, Ui19Shape shape);
// The legends of the termination and non-contribution codes, Ui19LegendsMm high.
void addUi19Legends(LayoutBlock &block, Ui19Shape shape);

} // namespace velder
