// The speed entries' frame: the top bar, the bottom panel, the life and the keys.
#include "capture/speedentry/speed_entry_form.h"

#include "capture/speedentry/speed_entry_filter.h"
#include "capture/speedentry/speed_entry_master.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/grid/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/ftp/curl_ftp_transport.h"
#include "platform/i18n/texts.h"
#include "platform/prompt/prompt.h"
#include "setup/periods/current_period_strip_gui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velder {

namespace {

// The form's progress bar as the bulk walks step it.
class BarProgress : public Progress {
public:
    BarProgress(QProgressBar *bar, bool hideAtEnd) : bar_(bar), hideAtEnd_(hideAtEnd) {}
    ~BarProgress() override
    {
        if (!hideAtEnd_)
            return;
        bar_->setValue(0);
        bar_->hide();
    }
    void setMaximum(int maximum) override
    {
        bar_->setMaximum(maximum);
        bar_->setValue(0);
        bar_->show();
    }
    void step() override { bar_->setValue(bar_->value() + 1); }
    void setLabel(const QString &) override {}

private:
    QProgressBar *bar_;
    bool hideAtEnd_;
};

QCheckBox *filterBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QComboBox *filterList(const char *name, const QStringList &items, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    return list;
}

} // namespace

SpeedEntryForm::SpeedEntryForm(Session &session, DataModule &data, DocumentOpener &opener,
                               QWidget *parent)
    : QDialog(parent), session_(session), data_(data), opener_(opener), life_(session, data)
{
    setObjectName(QStringLiteral("SpoedForm"));
    setWindowTitle(QStringLiteral("Spoed Inskrywings"));
    life_.open();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTopBar());
    tabPages = new QTabWidget(this);
    tabPages->setObjectName(QStringLiteral("tabPages"));
    buildTabs();
    layout->addWidget(tabPages, 1);
    layout->addWidget(buildBottomPanel());
    buildMenus();
    fillLists();
    installKeys();
    if (session_.english)
        toEng();
    tabPages->setCurrentIndex(firstSpeedEntryTab(session_.speedEntryPage));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    connect(tabPages, &QTabWidget::currentChanged, this, &SpeedEntryForm::tabChanged);
}

SpeedEntryForm::~SpeedEntryForm()
{
    showingErrors(session_.prompt, [this] {
        life_.finish(autoSickLeaveCheck->isChecked(), linkedAccountList->currentIndex());
    });
}

QWidget *SpeedEntryForm::buildTopBar()
{
    auto *bar = new QWidget(this);
    auto *layout = new QHBoxLayout(bar);
    auto *status = new QVBoxLayout;
    status->addWidget(new CurrentPeriodStrip(data_.company, session_.prompt, bar));
    status->addWidget(new QLabel(QStringLiteral("See right click menu on each grid"), bar));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(commandButton(QStringLiteral("payButton"), QStringLiteral("'Betaal'"), bar,
                                     &SpeedEntryForm::markAllPay));
    buttons->addWidget(commandButton(QStringLiteral("doNotPayButton"),
                                     QStringLiteral("'Betaal nie'"), bar,
                                     &SpeedEntryForm::markAllDoNotPay));
    buttons->addWidget(commandButton(QStringLiteral("reverseButton"), QStringLiteral("Omgekeerd"),
                                     bar, &SpeedEntryForm::reverseAllPayStatus));
    status->addLayout(buttons);
    layout->addLayout(status);
    layout->addWidget(buildFilterBar(), 1);
    layout->addWidget(buildAccountPanel());
    auto *imports = new QVBoxLayout;
    progressBar = new QProgressBar(bar);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->hide();
    imports->addWidget(progressBar);
    addCloudButtons(imports, bar);
    layout->addLayout(imports);
    return bar;
}

QWidget *SpeedEntryForm::buildFilterBar()
{
    auto *box = new QGroupBox(QStringLiteral("Filters"), this);
    box->setToolTip(
        QStringLiteral("Verwerkings by spoedinskrywings sal net gedoen word vir persone "
                       "volgens filters hierbo geselekteer"));
    auto *grid = new QGridLayout(box);
    workGroupCheck = filterBox("workGroupCheck", QStringLiteral("Werkspan"), box);
    workGroupList = filterList("workGroupList", {}, box);
    payGroupCheck = filterBox("payGroupCheck", QStringLiteral("Ontslag Groep"), box);
    payGroupEdit = new QLineEdit(QStringLiteral("1"), box);
    payGroupEdit->setObjectName(QStringLiteral("payGroupEdit"));
    payGroupEdit->setReadOnly(true);
    sexCheck = filterBox("sexCheck", QStringLiteral("Geslag"), box);
    sexList = filterList("sexList", {QStringLiteral("Manlik"), QStringLiteral("Vroulik")}, box);
    jobTitleCheck = filterBox("jobTitleCheck", QStringLiteral("Posnaam"), box);
    jobTitleList = filterList("jobTitleList", {}, box);
    payStatusCheck = filterBox("payStatusCheck", QStringLiteral("Betaal"), box);
    payStatusList =
        filterList("payStatusList", {QStringLiteral("Betaal"), QStringLiteral("Betaal nie")}, box);
    const std::pair<QCheckBox *, QWidget *> rows[] = {{workGroupCheck, workGroupList},
                                                      {payGroupCheck, payGroupEdit},
                                                      {sexCheck, sexList},
                                                      {jobTitleCheck, jobTitleList},
                                                      {payStatusCheck, payStatusList}};
    int column = 0;
    for (const auto &[check, value] : rows) {
        grid->addWidget(check, 0, column);
        grid->addWidget(value, 1, column++);
        connect(check, &QCheckBox::clicked, this, &SpeedEntryForm::filterChanged);
    }
    for (QComboBox *list : {workGroupList, sexList, jobTitleList, payStatusList})
        connect(list, &QComboBox::activated, this, &SpeedEntryForm::filterChanged);
    connect(payGroupEdit, &QLineEdit::editingFinished, this, &SpeedEntryForm::filterChanged);
    grid->addWidget(new QLabel(QStringLiteral("Only filtered persons will be processed"), box), 2,
                    0, 1, column);
    return box;
}

QWidget *SpeedEntryForm::buildAccountPanel()
{
    auto *panel = new QGroupBox(QStringLiteral("Select desired account"), this);
    auto *layout = new QVBoxLayout(panel);
    rekList = new QComboBox(panel);
    rekList->setObjectName(QStringLiteral("RekList"));
    rekList->setMaxVisibleItems(20);
    layout->addWidget(rekList);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(commandButton(QStringLiteral("carryBalancesButton"),
                                     QStringLiteral("Carry balances to paysheet"), panel,
                                     &SpeedEntryForm::carryBalances));
    buttons->addWidget(commandButton(QStringLiteral("amountForAllButton"),
                                     QStringLiteral("Amount for all"), panel,
                                     &SpeedEntryForm::setAmountForAll));
    buttons->addWidget(commandButton(QStringLiteral("tariffForAllButton"),
                                     QStringLiteral("Tariff for all"), panel,
                                     &SpeedEntryForm::setTariffForAll));
    layout->addLayout(buttons);
    return panel;
}

QWidget *SpeedEntryForm::buildBottomPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("sortPanel"));
    auto *layout = new QHBoxLayout(panel);
    byNumberButton = new QPushButton(QStringLiteral("F3 = Numeries"), panel);
    byNumberButton->setObjectName(QStringLiteral("byNumberButton"));
    byNumberButton->hide();
    connect(byNumberButton, &QPushButton::clicked, this, &SpeedEntryForm::sortByNumber);
    byNameButton = new QPushButton(QStringLiteral("F4  = Alfabeties"), panel);
    byNameButton->setObjectName(QStringLiteral("byNameButton"));
    byNameButton->hide();
    connect(byNameButton, &QPushButton::clicked, this, &SpeedEntryForm::sortByName);
    auto *legend =
        new QLabel(QStringLiteral("F3 = Numeries     F4 = Alfabeties    F5 = Vorige bladsy       "
                                  "F6 = Volgende bladsy       F7 = Soek volgens no "),
                   panel);
    legend->hide();
    voltooiButton = new QPushButton(QStringLiteral("&Uitgang"), panel);
    voltooiButton->setObjectName(QStringLiteral("VoltooiButton"));
    connect(voltooiButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(byNumberButton);
    layout->addWidget(byNameButton);
    layout->addWidget(legend);
    layout->addStretch(1);
    // the button's left edge 85 pixels from the panel's right edge
    voltooiButton->setFixedWidth(75);
    layout->addWidget(voltooiButton);
    layout->addSpacing(10);
    return panel;
}

void SpeedEntryForm::fillLists()
{
    workGroupList->addItems(life_.lists.workGroups);
    jobTitleList->addItems(life_.lists.jobTitles);
    rekList->addItems(life_.lists.accounts);
    rekList->setCurrentIndex(life_.lists.accounts.isEmpty() ? -1 : 0);
    memoEdit->setPlainText(life_.memo.join(u'\n'));
    hoursPerDayEdit->setText(life_.hoursPerDay);
}

void SpeedEntryForm::toEng()
{
    const QList<SpeedTab> &tabs = speedEntryTabs();
    for (int tab = 0; tab < tabs.size(); ++tab)
        tabPages->setTabText(tab, tabs[tab].english);
    voltooiButton->setText(QStringLiteral("Exit"));
}

void SpeedEntryForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    run([this] { showLeaveSettings(life_.prepareShowing()); });
    tabChanged(tabPages->currentIndex());
}

// Every way out (Uitgang, Escape, the close box) ends here.  The typing a
// refusal kept is stored first: where it is refused again, the window stays
// open with it, as the refusal said.
void SpeedEntryForm::done(int result)
{
    if (!closed_) {
        if (shownTab_ >= 0 && !storeKeptTyping(shownTab_))
            return;
        closed_ = true;
        for (QCheckBox *box :
             {workGroupCheck, payGroupCheck, sexCheck, jobTitleCheck, payStatusCheck})
            box->setChecked(false);
        tabPages->setCurrentIndex(DeductionsTab);
        runWithBar([this](Progress *progress) {
            life_.close(autoSickLeaveCheck->isChecked(), linkedAccountList->currentIndex(),
                        progress);
        });
    }
    QDialog::done(result);
}

void SpeedEntryForm::filterChanged()
{
    SpeedFilterChoice choice;
    const auto ticked = [](QCheckBox *box, const QString &text) {
        return box->isChecked() ? std::optional<QString>(text) : std::nullopt;
    };
    choice.workGroup = ticked(workGroupCheck, workGroupList->currentText());
    choice.payGroup = ticked(payGroupCheck, payGroupEdit->text());
    choice.sex = ticked(sexCheck, sexList->currentText());
    choice.jobTitle = ticked(jobTitleCheck, jobTitleList->currentText());
    choice.payStatus = ticked(payStatusCheck, payStatusList->currentText());
    runWithBar([&](Progress *progress) {
        applySpeedEntryFilter(data_, choice, session_.prompt, progress);
    });
}

void SpeedEntryForm::sortByNumber()
{
    runWithBar([this](Progress *progress) { sortSpeedEntries(data_, ByNumberOrder, progress); });
}

void SpeedEntryForm::sortByName()
{
    runWithBar([this](Progress *progress) { sortSpeedEntries(data_, ByNameOrder, progress); });
}

void SpeedEntryForm::fillPieceworkHoursColumn()
{
    runWithBar(
        [this](Progress *progress) { fillPieceWorkHours(data_, session_.prompt, progress); });
}

void SpeedEntryForm::saveMemo()
{
    run([this] { life_.saveMemo(memoEdit->toPlainText().split(u'\n')); });
}

void SpeedEntryForm::installKeys()
{
    for (QWidget *control : findChildren<QWidget *>())
        if (takesSpeedKeys(control->objectName()))
            control->installEventFilter(this);
}

bool SpeedEntryForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *pressed = static_cast<QKeyEvent *>(event);
        if (const auto key = speedKeyOf(pressed->key())) {
            pressKey(*key);
            return true;
        }
        // Edit1KeyPress: the pay group is a whole number; the key is not refused.
        const QString typed = pressed->text();
        if (watched == payGroupEdit && !typed.isEmpty() && typed.at(0).isPrint() &&
            !(typed.at(0) >= u'0' && typed.at(0) <= u'9'))
            session_.prompt.error(pick(session_.english, NotAWholeNumber, NotAWholeNumberEnglish));
    }
    return QDialog::eventFilter(watched, event);
}

void SpeedEntryForm::pressKey(SpeedKey key)
{
    switch (key) {
    case SpeedKey::ByNumber:
        sortByNumber();
        return;
    case SpeedKey::ByName:
        sortByName();
        return;
    case SpeedKey::PreviousTab:
    case SpeedKey::NextTab:
        tabPages->setCurrentIndex(tabAfterKey(key, tabPages->currentIndex(), tabPages->count()));
        return;
    case SpeedKey::FindNumber:
        run([this] { life_.findEmployee(); });
        return;
    }
}

// The tab shown afresh after the step would drop the typing a refusal kept:
// it is stored first, and where it is refused again the step does not run.
bool SpeedEntryForm::run(const std::function<void()> &step)
{
    if (shownTab_ >= 0 && !storeKeptTyping(shownTab_))
        return false;
    const bool ran = showingErrors(session_.prompt, step);
    showGrids();
    return ran;
}

void SpeedEntryForm::runWithBar(const std::function<void(Progress *)> &step, BarAtEnd atEnd)
{
    run([&] {
        BarProgress progress(progressBar, atEnd == BarAtEnd::Hidden);
        step(&progress);
    });
}

void runSpeedEntry(Session &session, DataModule &data, DocumentOpener &opener, SecretStore &secrets,
                   QWidget *parent)
{
    showingErrors(session.prompt, [&] {
        CurlFtpTransport ftp;
        SpeedEntryForm form(session, data, opener, parent);
        form.setExchange(ftp, secrets);
        form.exec();
    });
}

} // namespace velder
