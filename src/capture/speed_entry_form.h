// `SpeedEntryForm` "Spoed Inskrywings": the whole pay sheet in grids, one tab a
// subject (the register weeks, piecework hours, quantities, tariffs,
// earnings, deductions, summary, leave, multi-dismissal), under a filter bar
// whose filter every bulk command keeps to.  Opened from the pay sheet, which
// has the employee master follow its current row; closing drops the filter
// and numbers the rows in number order again.
#pragma once

#include "capture/speed_entry_keys.h"
#include "capture/speed_entry_life.h"
#include "capture/speed_entry_tabs.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace velder {

class DocumentOpener;
class FtpTransport;
class GridModel;
class SecretStore;
struct ExchangeAccess;
class Progress;
class RecordGridWidget;
class Table;

class SpeedEntryForm : public QDialog {
    Q_OBJECT
public:
    // FormCreate; the pay sheet's views are opened where they are closed.
    // The exports hand their files to `opener`.
    SpeedEntryForm(Session &session, DataModule &data, DocumentOpener &opener, QWidget *parent = nullptr);
    // FormDestroy.
    ~SpeedEntryForm() override;

    // FormClose, however the form is left.
    void done(int result) override;

    QTabWidget *PageControl1;
    QProgressBar *ProgressBar2;
    // The filter bar.
    QCheckBox *CheckBox1; // "Werkspan"
    QComboBox *ComboBox4;
    QCheckBox *CheckBox2; // "Ontslag Groep"
    QLineEdit *Edit1;
    QCheckBox *CheckBox3; // "Geslag"
    QComboBox *ComboBox1;
    QCheckBox *CheckBox4; // "Posnaam"
    QComboBox *ComboBox2;
    QCheckBox *CheckBox5; // "Betaal"
    QComboBox *ComboBox3;
    QComboBox *RekList;
    QLineEdit *Edit2; // "Hours per day : conversion factor"
    QPushButton *BitBtn7; // "F3 = Numeries"
    QPushButton *BitBtn8; // "F4  = Alfabeties"
    QPushButton *VoltooiButton;
    // The leave tab's posting and settings.
    QCheckBox *CheckBox6; // "Post opening balances"
    QCheckBox *CheckBox7; // "Don't use pay period Dates"
    QDateEdit *DateTimePicker2;
    QDateEdit *DateTimePicker3;
    QGroupBox *RadioGroup1; // add to or replace the linked account's values
    QCheckBox *CheckBox8; // "Auto Sick Leave Ajust"
    QComboBox *ComboBox7; // the linked account
    QLineEdit *Edit50;    // the leave factor
    QCheckBox *CheckBox9; // "Convert HOURS leave to DAYS leave"
    // The multi-dismissal tab's hidden memo and its "Stoor".
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn10;
    // The multi-dismissal tab.
    QPushButton *BitBtn11; // "RESET"
    QPushButton *BitBtn12; // "LYS"
    QPushButton *BitBtn13; // "SELECT ALL ..."
    QPushButton *BitBtn14; // "MULTI ONTSLAG"
    QComboBox *DiensStatus;
    QDateEdit *DateTimePicker1;
    QComboBox *EquityReason;
    QLineEdit *Aktief;

    RecordGridWidget *grid(const QString &name) const { return grids_.value(name); }
    // A right-click menu of a grid, as the grid shows it.
    QMenu *menuOf(const QString &gridName) const { return menus_.value(gridName); }

    void CheckBox1Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void Fill1Click();
    void BitBtn10Click();
    void pressKey(SpeedKey key);
    // The bulk commands: the account panel, the pay status, the tariffs menu,
    // the hours-worked column and the multi-dismissal tab.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void WysigBetaalstatus1Click();
    void Postariewenapersoneelleggerenopdateeroortydtariewe1Click();
    void Verhoogtarief1metnbedrag1Click();
    // "Increase tariff1 - percentage wise": the tariff window over the pay
    // sheet in number order.
    void Verhoogtarief1metnpersentasie1Click();
    void MaakuregewerksoosHoev11Click();
    void MaakuregewerkHoev1Hoev2Hoev31Click();
    void FillFromAccountsClick();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn14Click();
    // The file server and the password store that the cloud entries use;
    // runSpeedEntry gives the program's own.
    void setExchange(FtpTransport &ftp, SecretStore &secrets);
    void BitBtn9Click();              // "Import from Cloud"
    void Button1Click();              // "Import from File"
    void Button2Click();              // "Upload To Cloud"
    void Employeenamesandno1Click(); // "Numbers and Names"
    // The leave tab: "Post to Leave File", its two choices and the grid's tools.
    void Button3Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void Resetpage1Click();
    void Determineabsence1Click();
    void Determineleaveincrement1Click();
    void LeaveCalcClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildTopBar();
    QWidget *buildFilterBar();
    QWidget *buildAccountPanel();
    QWidget *buildBottomPanel();
    void buildTabs();
    QWidget *buildTab(int index);
    QWidget *buildDaySetup(QWidget *page);
    QWidget *buildLeaveControls(QWidget *page);
    QWidget *buildSickLeaveLink(QWidget *parent);
    QWidget *buildMultiDismissalControls(QWidget *page);
    RecordGridWidget *buildGrid(const SpeedGrid &grid, QWidget *page);
    void buildMenus();
    QMenu *registerMenu(QWidget *parent);
    void addRecordMoves(QMenu *menu);
    void attachMenu(const QString &gridName, QMenu *menu);
    void addPageExport(QMenu *menu, const QString &gridName, const QString &caption);
    QPushButton *commandButton(const QString &name, const QString &caption, QWidget *parent,
                               void (SpeedEntryForm::*handler)());
    void untickFilters();
    void showEmployeeState();
    void addCloudButtons(QVBoxLayout *layout, QWidget *parent);
    ExchangeAccess exchangeAccess();
    void fillLists();
    void showLeaveSettings(const SpeedLeaveSettings &settings);
    void showSickLeaveLink();
    void installKeys();
    void ToEng();

    void tabChanged(int index);
    void showTab(int index);
    void showGrids();
    Table &rowsOf(const SpeedGrid &grid);
    bool run(const std::function<void()> &step);
    // The progress bar is hidden at the end, or left showing as it stands.
    enum class BarAtEnd { Hidden, Full };
    void runWithBar(const std::function<void(Progress *)> &step, BarAtEnd atEnd = BarAtEnd::Hidden);

    Session &session_;
    DataModule &data_;
    DocumentOpener &opener_;
    SpeedEntryLife life_;
    QHash<QString, RecordGridWidget *> grids_;
    QHash<QString, GridModel *> models_;
    QHash<QString, QMenu *> menus_;
    QHash<QString, QList<GridColumn>> columns_;
    QList<QWidget *> sickLeaveLink_;
    QList<QWidget *> customDates_;
    QRadioButton *addToOldValues_ = nullptr;
    int shownTab_ = -1;
    bool shown_ = false;
    bool closed_ = false;
    FtpTransport *ftp_ = nullptr;
    SecretStore *secrets_ = nullptr;
};

// Opens the form modally over the pay sheet at the tab `SpeedEntryPage` names.
void runSpeedEntry(Session &session, DataModule &data, DocumentOpener &opener, SecretStore &secrets,
                   QWidget *parent);

} // namespace velder
