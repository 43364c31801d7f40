// The main window's faces, menus and status bar, laid out from the entry tables.
#include "shell/mainwindow/main_window.h"

#include "core/program_settings.h"
#include "core/session.h"
#include "payrolls/open/open_payroll.h"
#include "platform/error.h"
#include "platform/forms/pieces/not_built_yet.h"
#include "platform/prompt/prompt.h"
#include "shell/mainwindow/feedback_form.h"
#include "shell/mainwindow/main_entries.h"
#include "shell/mainwindow/news_form.h"
#include "shell/mainwindow/startup.h"
#include "shell/openpayroll/open_payroll_dialog.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace velder {

namespace {

using EntryDoes = MainEntry::Does;

// closePayroll puts this title back, so a title set while a payroll is open lasts until that
// payroll closes.
const QString FirstFaceCaption = QStringLiteral("Main Menu");

// The selectors match the object names given in makeTitlePanel and makeMainPanel; renaming either
// panel there loses its colours without any error.
const QString WindowStyle =
    QStringLiteral("#TitlePanel { background: #1f3a60; } #TitlePanel QLabel { color: white; }"
                   "#newsPanel { background: #fff6d5; border: 1px solid #d9c27a; }");

QLabel *boldLabel(const QString &text, int pointSize)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QString link(const QString &address, const QString &text)
{
    // Both values go into one arg() call, which fills the two places in a single pass. With
    // chained calls, an address holding "%2F" would have its "%2" taken for the second place.
    // Escaping keeps a quote or ampersand in the address from breaking the tag.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace

MainWindow::MainWindow(Session &session, QWidget *parent) : QMainWindow(parent), session_(session)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(FirstFaceCaption);
    // With CustomizeWindowHint only the listed title bar parts are asked for. The maximise button
    // is left out, in keeping with the fixed size set below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setStyleSheet(WindowStyle);

    faces = new QStackedWidget;
    mainPanel = makeMainPanel();
    buttonPanel = makeButtonPanel();
    faces->addWidget(mainPanel);
    faces->addWidget(buttonPanel);

    auto *client = new QWidget;
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    titlePanel = makeTitlePanel();
    layout->addWidget(titlePanel);
    layout->addWidget(faces, 1);
    setCentralWidget(client);

    // makeStatusBar fills statusPanels_, which has no initial value, so it must run before
    // anything calls setStelsel, setGebruiker or displayHint. In the same way makeMenus must set
    // reportsMenu before showPayrollFace uses it.
    makeMenus();
    makeStatusBar();
    showMainFace();
    setFixedSize(1000, 600);
}

QWidget *MainWindow::makeTitlePanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("TitlePanel"));
    // Has the widget paint the background that WindowStyle gives to #TitlePanel.
    panel->setAttribute(Qt::WA_StyledBackground);
    auto *version = boldLabel(QStringLiteral("2026m"), 12);
    version->setObjectName(QStringLiteral("VersionLabel"));
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->addWidget(boldLabel(ProgramName, 24));
    layout->addStretch();
    layout->addWidget(version, 0, Qt::AlignBottom);
    return panel;
}

QWidget *MainWindow::makeMainPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("MainPanel"));

    auto *buttons = new QGridLayout;
    buttons->setSpacing(10);
    int index = 0;
    // The entry must stay a reference: makeButton's click handler refers to the row long after
    // this loop, and a copy made here would be gone by then.
    for (const MainEntry &entry : firstFaceButtons()) {
        buttons->addWidget(makeButton(entry, panel), index / 2, index % 2);
        ++index;
    }
    // Disabled so that none of them can be pressed before showEvent has run the first-show step.
    // The lookup works already because makeButton makes each button a child of the panel, without
    // waiting for the layout.
    for (const char *name : buttonsEnabledOnFirstShow())
        panel->findChild<QPushButton *>(QString::fromLatin1(name))->setEnabled(false);

    const QString address = ProgramSettings(session_.programFolder).webAddress();
    auto *revampNote = new QLabel(QStringLiteral(
        "VELDER LONE is busy revamping this software, please let us have your input for any "
        "improvements, new reports, functions etc. wanted."));
    revampNote->setObjectName(QStringLiteral("revampNote"));
    revampNote->setWordWrap(true);
    auto *webAddressLink = new QLabel(link(address, address));
    webAddressLink->setObjectName(QStringLiteral("webAddressLink"));
    // The handler ignores the link's address and reads the setting again, so a changed setting
    // alters the page opened but not the text shown here.
    connect(webAddressLink, &QLabel::linkActivated, this, &MainWindow::openWebSite);

    auto *newsPanel = new QWidget;
    newsPanel->setObjectName(QStringLiteral("newsPanel"));
    newsPanel->setAttribute(Qt::WA_StyledBackground);
    auto *announcement = new QLabel(
        QStringLiteral("The new tax year is on its way. Read on our web site what this version "
                       "brings and how to prepare your payrolls for the year end."));
    announcement->setWordWrap(true);
    auto *announcementLink = new QLabel(link(address, QStringLiteral("Read more")));
    announcementLink->setObjectName(QStringLiteral("AnnouncementLink"));
    // The announcement's page is meant to be read instead of working on.
    connect(announcementLink, &QLabel::linkActivated, this, [this] {
        openWebSite();
        close();
    });
    auto *newsLayout = new QVBoxLayout(newsPanel);
    newsLayout->addWidget(boldLabel(QStringLiteral("News"), 12));
    newsLayout->addWidget(announcement);
    newsLayout->addWidget(announcementLink);

    auto *side = new QVBoxLayout;
    side->addWidget(revampNote);
    side->addWidget(webAddressLink);
    side->addSpacing(16);
    side->addWidget(newsPanel);
    side->addStretch();

    auto *columns = new QHBoxLayout;
    columns->setSpacing(30);
    columns->addLayout(buttons, 3);
    // Keeps the buttons at the top when the side column is taller. The call must follow addLayout,
    // since setAlignment only finds a layout that has already been added.
    columns->setAlignment(buttons, Qt::AlignTop);
    columns->addLayout(side, 2);

    statusLabel = new QLabel;
    statusLabel->setObjectName(QStringLiteral("statusLabel"));

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(30, 30, 30, 20);
    layout->addLayout(columns);
    layout->addStretch();
    layout->addWidget(statusLabel);
    return panel;
}

QWidget *MainWindow::makeButtonPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("ButtonPanel"));

    // Empty until showPayrollFace fills it. closePayroll leaves the old name in place, out of
    // sight with this face.
    payrollNameLabel = boldLabel(QString(), 12);
    payrollNameLabel->setObjectName(QStringLiteral("payrollNameLabel"));
    auto *heading = new QHBoxLayout;
    heading->addWidget(boldLabel(QStringLiteral("Payroll opened :"), 12));
    heading->addWidget(payrollNameLabel);
    heading->addStretch();

    auto *buttons = new QGridLayout;
    buttons->setSpacing(10);
    int index = 0;
    for (const MainEntry &entry : secondFaceButtons()) {
        buttons->addWidget(makeButton(entry, panel), index / 3, index % 3);
        ++index;
    }
    // These are children of the panel but in no layout, so they take up no room. The explicit
    // hide() keeps them hidden when the panel itself is shown.
    for (const MainEntry &entry : hiddenButtons())
        makeButton(entry, panel)->hide();

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(30, 20, 30, 20);
    layout->addLayout(heading);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    layout->addStretch();
    return panel;
}

QWidget *MainWindow::makeButton(const MainEntry &entry, QWidget *parent)
{
    auto *button = new QPushButton(QString::fromLatin1(entry.caption), parent);
    button->setObjectName(QString::fromLatin1(entry.name));
    button->setMinimumHeight(52);
    // The handler refers to the caller's row itself, so a row passed to makeButton must outlive
    // the window, as the static tables do.
    connect(button, &QPushButton::clicked, this, [this, &entry] { runEntry(entry); });
    return button;
}

void MainWindow::makeMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    // The target's type is left open because items go both into a QMenu and onto the QMenuBar.
    const auto addItem = [this](auto *to, const MainEntry &entry) {
        QAction *action = to->addAction(QString::fromLatin1(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        connect(action, &QAction::triggered, this, [this, &entry] { runEntry(entry); });
        return action;
    };
    for (const MainMenu &def : mainMenus()) {
        QMenu *menu = bar->addMenu(QString::fromLatin1(def.title));
        menu->setObjectName(QString::fromLatin1(def.name));
        // Visibility is set on the menu's action, its title on the bar; showing the QMenu itself
        // would open it as a window.
        menu->menuAction()->setVisible(!def.hidden);
        for (const MainMenuItem &item : mainMenuItems())
            if (item.menu && qstrcmp(item.menu, def.name) == 0)
                addItem(menu, item.entry);
    }
    // A second pass places the bar's own items after all the menus.
    for (const MainMenuItem &item : mainMenuItems())
        if (!item.menu)
            addItem(bar, item.entry)->setVisible(!item.hidden);

    reportsMenu = bar->findChild<QMenu *>(QStringLiteral("reportsMenu"));
    reportsPopup = new QMenu(this);
    reportsPopup->setObjectName(QStringLiteral("reportsPopup"));
    // The pop-up shares the menu's own QAction objects, so a report chosen in either place runs
    // the same handler. It must therefore be filled after the loop above has built reportsMenu.
    reportsPopup->addActions(reportsMenu->actions());
    for (const MainEntry &entry : reportPopupOnlyItems())
        addItem(reportsPopup, entry);
}

void MainWindow::makeStatusBar()
{
    auto *bar = new QStatusBar;
    bar->setObjectName(QStringLiteral("Status"));
    bar->setSizeGripEnabled(false);
    const int widths[] = {330, 150, 150};
    for (int index = 0; index < 3; ++index) {
        auto *panel = new QLabel;
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(widths[index]);
        bar->addWidget(panel);
        // The setters address the panels by number, so the order of the widths is fixed: hint 330,
        // user 150, payroll 150.
        statusPanels_[index] = panel;
    }
    setStatusBar(bar);
}

QLabel *MainWindow::statusPanel(int index) const
{
    // The index is not checked; callers must keep to 0, 1 or 2.
    return statusPanels_[index];
}

void MainWindow::setStelsel(const QString &value)
{
    // The comparison is with the window's own copy, not with the session. If other code has
    // changed session_.payrollName, passing the old value again does not restore it.
    if (value == fStelsel_)
        return;
    fStelsel_ = value;
    session_.payrollName = value;
    statusPanels_[2]->setText(value);
}

void MainWindow::setGebruiker(const QString &value)
{
    // Works as in setStelsel: an unchanged name leaves both the session and the panel untouched.
    if (value == fGebruiker_)
        return;
    fGebruiker_ = value;
    session_.Gebruiker = value;
    statusPanels_[1]->setText(value);
}

void MainWindow::showPayrollFace(const QString &payrollName)
{
    // Only the display changes here; the session's payroll name and status panel 2 are set
    // separately, through setStelsel.
    payrollNameLabel->setText(payrollName);
    faces->setCurrentWidget(buttonPanel);
    reportsMenu->menuAction()->setVisible(true);
}

void MainWindow::showMainFace()
{
    faces->setCurrentWidget(mainPanel);
}

bool MainWindow::payrollFaceShown() const
{
    // The visible face is the window's only record that a payroll is open. Code that opens one
    // must call showPayrollFace, or closeEvent and selectPayroll will not close it.
    return faces->currentWidget() == buttonPanel;
}

// A data root that cannot be entered again is reported, and the payroll counts
// as closed all the same: its views are closed by then.
void MainWindow::closePayroll()
{
    // runEntry calls closePayroll without asking which face is shown, so leavePayroll can run with
    // the first face up. Without a data module only the window's own state is reset.
    if (data_) {
        try {
            leavePayroll(session_, *data_);
        } catch (const Error &error) {
            session_.prompt.error(error.message());
        }
    }
    showMainFace();
    setStelsel({});
    // Clearing the user as well keeps a login from carrying over into the next payroll.
    setGebruiker({});
    setWindowTitle(FirstFaceCaption);
}

void MainWindow::selectPayroll(const QString &caption)
{
    // The open payroll is closed before the dialog appears, so it stays closed even if the person
    // then picks nothing.
    if (payrollFaceShown())
        closePayroll();
    if (!data_) {
        showNotBuiltYet(session_.prompt, caption);
        return;
    }
    OpenPayrollDialog(session_, *data_, *this).exec();
}

void MainWindow::openEntryForm(const MainEntry &entry)
{
    // The command is read without a test, so only rows that carry one may come here: OpenForm,
    // CloseThenOpenForm and Report.
    if (const std::function<void()> &open = commands[*entry.command])
        open();
    else
        showNotBuiltYet(session_.prompt, QString::fromLatin1(entry.caption));
}

void MainWindow::runEntry(const MainEntry &entry)
{
    // Asked before anything else happens, so a refused CloseThenOpenForm entry does not close the
    // payroll.
    if (!entryAdmits(entry, session_))
        return;
    const QString caption = QString::fromLatin1(entry.caption);
    switch (entry.does) {
    case EntryDoes::CloseThenOpenForm:
        // "&Black list" chosen with a payroll open returns to the first face, then opens its form.
        if (payrollFaceShown())
            closePayroll();
        openEntryForm(entry);
        break;
    case EntryDoes::SelectPayroll:
        selectPayroll(caption);
        break;
    case EntryDoes::OpenForm:
    // entryAdmits has already stored the report kind, so from here on a report opens like any
    // other form.
    case EntryDoes::Report:
        openEntryForm(entry);
        break;
    case EntryDoes::RebuildData:
        showRepairToolMissing(session_.prompt);
        break;
    case EntryDoes::ExitProgram:
        close();
        break;
    case EntryDoes::ClosePayroll:
        closePayroll();
        break;
    case EntryDoes::ReportPopup:
        // popup() returns at once; the item chosen later comes back through runEntry and is tested
        // against its own rule.
        reportsPopup->popup(QCursor::pos());
        break;
    case EntryDoes::Login:
        loginHook_ ? loginHook_() : showNotBuiltYet(session_.prompt, caption);
        break;
    case EntryDoes::Users:
        usersHook_ ? usersHook_() : showNotBuiltYet(session_.prompt, caption);
        break;
    case EntryDoes::News:
        NewsForm(this).exec();
        break;
    case EntryDoes::Feedback:
        FeedbackForm(this).exec();
        break;
    case EntryDoes::PressButton:
        // A disabled button ignores click(), so "&Herbou data" does nothing while
        // rebuildDataButton is disabled. The button must exist, as the result of the lookup is not
        // tested.
        findChild<QPushButton *>(QString::fromLatin1(entry.button))->click();
        break;
    // Listed so that the switch names each Does value; with no default, a compiler can warn when a
    // new one is left out.
    case EntryDoes::Nothing:
        break;
    }
}

void MainWindow::openWebSite()
{
    QDesktopServices::openUrl(QUrl(ProgramSettings(session_.programFolder).webAddress()));
}

// The hint of the control under the mouse goes to panel 0 instead of
// covering the whole status bar.
bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        // An empty tip is passed on too and clears the panel.
        displayHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::displayHint(const QString &hint)
{
    statusPanels_[0]->setText(hint);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show events come again whenever the window is shown anew; centring and the first-show step
    // belong to the first one alone.
    if (shownBefore_)
        return;
    // Set before firstShow_ runs, so that another show event arriving during that step returns
    // early.
    shownBefore_ = true;
    // The frame includes the title bar. In an available area of 1920 by 1040 from 0,0, a frame of
    // 1000 by 630 goes to 460,205.
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
    const bool sameFileSystem = firstShow_ ? firstShow_() : true;
    // All four are enabled first, and the loop after this one then settles two of them again, so
    // the order matters. If firstShow_ answers false, selecting a payroll and EMP201 are enabled
    // while rebuild and backup are not. Without a firstShow_ the answer counts as true.
    for (const char *name : buttonsEnabledOnFirstShow())
        mainPanel->findChild<QPushButton *>(QString::fromLatin1(name))->setEnabled(true);
    // Rebuilding and backups work on the program folder's copies of the payrolls.
    for (const char *name : {"rebuildDataButton", "backupButton"})
        mainPanel->findChild<QPushButton *>(QString::fromLatin1(name))->setEnabled(sameFileSystem);
}

// Closing is never refused: an open payroll is closed first.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (payrollFaceShown())
        closePayroll();
    event->accept();
    // Emitted last, so receivers find the payroll closed and its name and user already cleared.
    emit closed();
}

} // namespace velder
