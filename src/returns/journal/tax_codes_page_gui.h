// The "Tax codes" page of the journal dialog: the SARS source codes of the
// program folder, read-only and grey until the grid's pop-up "Redigeer"
// makes them editable and white.
#pragma once

#include <QWidget>
#include <memory>

class QMenu;
class QTableView;

namespace velder {

class GridModel;
class NavigatorWidget;
class Table;
struct Session;

class TaxCodesPage : public QWidget {
public:
    TaxCodesPage(Session &session, QWidget *parent);
    ~TaxCodesPage() override;

    void editCodes();

    QTableView *codesGrid = nullptr;
    GridModel *gridModel = nullptr;
    NavigatorWidget *codesNavigator = nullptr;
    QMenu *editMenu = nullptr;

private:
    Session &session_;
    std::unique_ptr<Table> codes_;
};

} // namespace velder
