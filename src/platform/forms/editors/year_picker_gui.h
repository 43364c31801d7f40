// A date picker that shows only the year, as the returns' forms choose a
// financial year: the year is typed or stepped, or a day is chosen on its
// calendar.  Choosing on the calendar closes it, and `closedUp` follows.
#pragma once

#include <QDateEdit>

namespace velder {

class YearPicker : public QDateEdit {
    Q_OBJECT
public:
    explicit YearPicker(const QDate &date, QWidget *parent = nullptr);

    int year() const { return date().year(); }

signals:
    void closedUp();
};

} // namespace velder
