// The "Payment history" page of the journal dialog: the history grid over
// the data module's view, its filter bar, "Redigeer", the re-code, "Export"
// and the four work panels its "Options" menu items open.  The rules are
// logic (history_filter.h, history_commands.h, history_merge.h,
// history_exports.h); the page lays them out and hands them its values.
#pragma once

#include "payrolls/open/delete_payroll.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;

namespace velder {

class Databases;
class DocumentOpener;
class GridModel;
class NavigatorWidget;
class Progress;
class Prompt;
class RecordGridWidget;
class Table;
class DataModule;
struct EmployeeTotalsExport;
struct HistoryFilterTicks;
struct SelectedPeriod;
struct Session;
struct TypedRange;

class HistoryPage : public QWidget {
public:
    // `confirm` asks for a password to change the history; empty refuses.
    HistoryPage(Session &session, DataModule &data, DocumentOpener &opener, ConfirmLogin confirm,
                QWidget *parent);
    ~HistoryPage() override;

    // The items of the dialog's "Options" menu that this page serves.
    void addOptionItems(QMenu *options);
    void pageShown();
    // Leaving the page clears the four ticks and the filter.
    void pageHidden();

    // The filter of the ticked boxes on the history view.
    void applyTicks();
    void editHistory();
    void recode();
    void showMergePanel();
    void mergeCompleteHistory();
    void mergeSelectedPeriods();
    void bringSdlPayments();
    void createSdlZeroAmounts();
    void createUifZeroAmounts();
    void exportHistory();
    void exportPastel();
    // The bulk corrections over the rows shown.
    void removeSdlEntries();
    void removeAccount11Values();
    void renumberPeriod();
    void deleteWholePeriod();
    void deletePeriodKeepEti();
    // "Export PAYE per employee" and its two siblings.
    void exportPerEmployee(const EmployeeTotalsExport &kind);

    RecordGridWidget *historyGrid = nullptr;
    GridModel *gridModel = nullptr;
    NavigatorWidget *historyNavigator = nullptr;
    QPushButton *recodeButton = nullptr;
    QPushButton *editButton = nullptr;
    QCheckBox *periodTick = nullptr;
    QCheckBox *employeeTick = nullptr;
    QCheckBox *accountTick = nullptr;
    QCheckBox *codeTick = nullptr;
    QLineEdit *periodEdit = nullptr;
    QLineEdit *employeeEdit = nullptr;
    QLineEdit *accountEdit = nullptr;
    QLineEdit *codeEdit = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *exportButton = nullptr;
    QMenu *exportMenu = nullptr;

    // The work panels, hidden until their menu item is chosen.
    QWidget *mergePanel = nullptr; // "Merge Company"
    QLineEdit *mergeFolderEdit = nullptr;
    QLineEdit *mergePayrollEdit = nullptr;
    QLineEdit *mergeFromPeriodEdit = nullptr;
    QLineEdit *mergeToPeriodEdit = nullptr;
    QProgressBar *mergeProgressBar = nullptr;
    QWidget *sdlPaymentsPanel = nullptr; // "Bring SDL payments into account"
    QLineEdit *sdlPaymentsFromEdit = nullptr;
    QLineEdit *sdlPaymentsToEdit = nullptr;
    QWidget *sdlZeroPanel = nullptr; // "Create SDL zero amounts"
    QLineEdit *sdlZeroFromEdit = nullptr;
    QLineEdit *sdlZeroToEdit = nullptr;
    QWidget *uifZeroPanel = nullptr; // "Create UIF zero amounts"
    QLineEdit *uifZeroFromWorkerEdit = nullptr;
    QLineEdit *uifZeroToWorkerEdit = nullptr;
    QLineEdit *uifZeroFromPeriodEdit = nullptr;
    QLineEdit *uifZeroToPeriodEdit = nullptr;

private:
    QWidget *filterBar();
    QCheckBox *addTick(QWidget *bar, const char *name, const char *caption, QLineEdit *&edit,
                       const char *editName);
    void buildPanels();
    struct PanelButton {
        const char *name;
        const char *caption;
        std::function<void()> action;
    };
    QWidget *panel(const char *name, const QList<std::pair<const char *, QLineEdit **>> &edits,
                   const QList<PanelButton> &buttons);
    void showPanel(QWidget *panel);
    HistoryFilterTicks ticks() const;
    void merge(const std::optional<SelectedPeriod> &period);
    void runOnPanel(QWidget *panel, const std::function<bool(Progress *)> &step);
    bool run(const std::function<void()> &step);
    bool confirmed();
    void gridChanged();
    using HistoryCommand = bool (*)(Prompt &, Databases &, Table &);
    void correct(HistoryCommand command);
    // A period command that went through clears the period tick.
    void correctPeriod(HistoryCommand command);

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    ConfirmLogin confirm_;
    NavigatorWidget *historyEdits_ = nullptr;
    bool openedHistory_ = false;
};

} // namespace velder
