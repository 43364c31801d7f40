// The "Certificate" page of the journal dialog: the current pay-sheet
// employee's certificate lines in "Tax" (`linesGrid` over `certificateLines`), typed
// and posted through its navigator, and `exportDifferencesButton`, the export of the
// PAYE, UIF and SDL on the certificates.
#pragma once

#include <QWidget>
#include <functional>

class QPushButton;

namespace velder {

class DocumentOpener;
class GridModel;
class NavigatorWidget;
class RecordGridWidget;
class DataModule;
struct Session;

class CertificateLinesPage : public QWidget {
public:
    CertificateLinesPage(Session &session, DataModule &data, DocumentOpener &opener,
                         QWidget *parent = nullptr);

    // Reads the lines again: after a run or rebuild changed them.
    void showLines();

    QPushButton *exportDifferencesButton = nullptr;
    NavigatorWidget *linesNavigator = nullptr;
    RecordGridWidget *linesGrid = nullptr;
    GridModel *lines() const { return model_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void exportDifferences();
    void moveBy(int rows);
    bool run(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    GridModel *model_;
};

} // namespace velder
