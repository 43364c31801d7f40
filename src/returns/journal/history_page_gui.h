// The "Payment history" page of the journal dialog: the history grid over
// the data module's view, its filter bar, "Redigeer", the re-code, "Export"
// and the four work panels its "Options" menu items open.  The rules are
// logic (history_filter.h, history_commands.h, history_merge.h,
// history_exports.h); the page lays them out and hands them its values.
#pragma once

#include "payrolls/delete_payroll.h"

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
    void CheckBox2Click();
    void BitBtn2Click();
    void SpeedButton1Click();
    void MergeCompany1Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton23Click();
    void SpeedButton25Click();
    void SpeedButton27Click();
    void History1Click();
    void Pastel1Click();
    // The bulk corrections over the rows shown.
    void RemoveallSDLentries1Click();
    void RemovevaluesofAccount112Click();
    void Renumberaperiod1Click();
    void DeletewholePeriodhistory1Click();
    void DeletePeriodKeepETI1Click();
    // "Export PAYE per employee" and its two siblings.
    void exportPerEmployee(const EmployeeTotalsExport &kind);

    RecordGridWidget *DBGrid2 = nullptr;
    GridModel *gridModel = nullptr;
    NavigatorWidget *DBNavigator3 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QCheckBox *CheckBox4 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QLineEdit *Edit7 = nullptr;
    QLineEdit *Edit8 = nullptr;
    QLineEdit *Edit20 = nullptr;
    QProgressBar *ProgressBar4 = nullptr;
    QPushButton *BitBtn16 = nullptr;
    QMenu *PopupMenu4 = nullptr;

    // The work panels, hidden until their menu item is chosen.
    QWidget *Panel43 = nullptr; // "Merge Company"
    QLineEdit *Edit17 = nullptr;
    QLineEdit *Edit9 = nullptr;
    QLineEdit *Edit14 = nullptr;
    QLineEdit *Edit29 = nullptr;
    QProgressBar *ProgressBar3 = nullptr;
    QWidget *Panel44 = nullptr; // "Bring SDL payments into account"
    QLineEdit *Edit10 = nullptr;
    QLineEdit *Edit11 = nullptr;
    QWidget *Panel45 = nullptr; // "Create SDL zero amounts"
    QLineEdit *Edit18 = nullptr;
    QLineEdit *Edit19 = nullptr;
    QWidget *Panel46 = nullptr; // "Create UIF zero amounts"
    QLineEdit *Edit12 = nullptr;
    QLineEdit *Edit13 = nullptr;
    QLineEdit *Edit22 = nullptr;
    QLineEdit *Edit27 = nullptr;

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
