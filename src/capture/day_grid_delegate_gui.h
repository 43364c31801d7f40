// The day table's grid on the setup tab: the days of the pay period in bold,
// their normal hours with two decimals right-aligned in six characters; the
// holiday flag as "True" or "False" on every row.
#pragma once

#include <QDate>
#include <QStyledItemDelegate>

namespace velder {

class DayGridDelegate : public QStyledItemDelegate {
public:
    DayGridDelegate(const QDate &periodBegin, const QDate &periodEnd, QObject *parent);

    // What a cell is drawn with.
    QStyleOptionViewItem drawnOption(const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    bool inPeriod(const QModelIndex &index) const;

    QDate begin_;
    QDate end_;
};

} // namespace velder
