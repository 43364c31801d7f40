// The grid of the "ETI" tab on the "IRP5 / IT3(a)" page: the current
// pay-sheet employee's ETI month rows (`monthsGrid` over `etiReport`), and its
// menu `exportMenu` with the twelve monthly exports.
#pragma once

#include <QWidget>

class QMenu;

namespace velder {

class DocumentOpener;
class GridModel;
class RecordGridWidget;
class DataModule;
struct Session;

class EtiMonthsPage : public QWidget {
public:
    EtiMonthsPage(Session &session, DataModule &data, DocumentOpener &opener,
                  QWidget *parent = nullptr);

    // Reads the rows again: the pay-sheet employee or the rows changed.
    void showRows();

    RecordGridWidget *monthsGrid = nullptr;
    QMenu *exportMenu = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    GridModel *model_;
};

} // namespace velder
