// The page "Naamlys" of the journal dialog's "WVF / UIF": the employee master
// with the UIF figures of the last processing, the two search boxes and the
// pop-up menu that sets the service status, the reason code or the
// exclusion of the current and the marked rows (marked with Control).
// The grid's titles are English when the session is.
#pragma once

#include <QWidget>

class QLineEdit;
class QMenu;
class QPushButton;

namespace velder {

class GridModel;
class RecordGridWidget;
class DataModule;
struct MarkedChange;
struct Session;

class UifNameListPage : public QWidget {
public:
    UifNameListPage(Session &session, DataModule &data, QWidget *parent);

    // When the page shows: the master by number, shown afresh.
    void pageShown();

    void setServiceStatusOfMarked(const QString &stored);
    void setReasonCodeOfMarked(const QString &stored);

    RecordGridWidget *employeesGrid = nullptr;
    QLineEdit *naamEdit = nullptr;
    QLineEdit *nommerEdit = nullptr;
    QPushButton *closeButton = nullptr; // hidden; closes the dialog
    QMenu *markedMenu = nullptr;

private:
    void buildMenu();
    void findTypedName(const QString &text);
    void findTypedNumber(const QString &text);
    void changeMarked(const MarkedChange &change);
    QList<int> markedNumbers() const;
    void showCursor();

    Session &session_;
    DataModule &data_;
    GridModel *model_ = nullptr;
};

} // namespace velder
