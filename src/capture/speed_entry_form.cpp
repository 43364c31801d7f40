// The speed entries' frame: the top bar, the bottom panel, the life and the keys.
#include "capture/speed_entry_form.h"

#include "capture/speed_entry_filter.h"
#include "capture/speed_entry_master.h"
#include "core/session.h"
#include "data/data_module.h"
#include "platform/forms/record_grid_widget.h"
#include "platform/forms/show_errors.h"
#include "platform/ftp/curl_ftp_transport.h"
#include "platform/prompt/prompt.h"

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

SpeedEntryForm::SpeedEntryForm(Session &session, DataModule &data, DocumentOpener &opener, QWidget *parent)
    : QDialog(parent), session_(session), data_(data), opener_(opener), life_(session, data)
{
    setObjectName(QStringLiteral("SpoedForm"));
    setWindowTitle(QStringLiteral("Spoed Inskrywings"));
    life_.FormCreate();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTopBar());
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    buildTabs();
    layout->addWidget(PageControl1, 1);
    layout->addWidget(buildBottomPanel());
    buildMenus();
    fillLists();
    installKeys();
    if (session_.Eng)
        ToEng();
    PageControl1->setCurrentIndex(firstSpeedEntryTab(session_.SpeedEntryPage));
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    connect(PageControl1, &QTabWidget::currentChanged, this, &SpeedEntryForm::tabChanged);
}

SpeedEntryForm::~SpeedEntryForm()
{
    showingErrors(session_.prompt, [this] {
        life_.FormDestroy(CheckBox8->isChecked(), ComboBox7->currentIndex(), Edit2->text());
    });
}

QWidget *SpeedEntryForm::buildTopBar()
{
    auto *bar = new QWidget(this);
    auto *layout = new QHBoxLayout(bar);
    auto *status = new QVBoxLayout;
    status->addWidget(new QLabel(QStringLiteral("See right click menu on each grid"), bar));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(commandButton(QStringLiteral("BitBtn4"), QStringLiteral("'Betaal'"), bar,
                                     &SpeedEntryForm::BitBtn4Click));
    buttons->addWidget(commandButton(QStringLiteral("BitBtn5"), QStringLiteral("'Betaal nie'"), bar,
                                     &SpeedEntryForm::BitBtn5Click));
    buttons->addWidget(commandButton(QStringLiteral("BitBtn6"), QStringLiteral("Omgekeerd"), bar,
                                     &SpeedEntryForm::BitBtn6Click));
    status->addLayout(buttons);
    layout->addLayout(status);
    layout->addWidget(buildFilterBar(), 1);
    layout->addWidget(buildAccountPanel());
    auto *imports = new QVBoxLayout;
    ProgressBar2 = new QProgressBar(bar);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    ProgressBar2->hide();
    imports->addWidget(ProgressBar2);
    addCloudButtons(imports, bar);
    layout->addLayout(imports);
    return bar;
}

QWidget *SpeedEntryForm::buildFilterBar()
{
    auto *box = new QGroupBox(QStringLiteral("Filters"), this);
    box->setToolTip(QStringLiteral("Verwerkings by spoedinskrywings sal net gedoen word vir persone "
                                   "volgens filters hierbo geselekteer"));
    auto *grid = new QGridLayout(box);
    CheckBox1 = filterBox("CheckBox1", QStringLiteral("Werkspan"), box);
    ComboBox4 = filterList("ComboBox4", {}, box);
    CheckBox2 = filterBox("CheckBox2", QStringLiteral("Ontslag Groep"), box);
    Edit1 = new QLineEdit(QStringLiteral("1"), box);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    CheckBox3 = filterBox("CheckBox3", QStringLiteral("Geslag"), box);
    ComboBox1 = filterList("ComboBox1", {QStringLiteral("Manlik"), QStringLiteral("Vroulik")}, box);
    CheckBox4 = filterBox("CheckBox4", QStringLiteral("Posnaam"), box);
    ComboBox2 = filterList("ComboBox2", {}, box);
    CheckBox5 = filterBox("CheckBox5", QStringLiteral("Betaal"), box);
    ComboBox3 = filterList("ComboBox3", {QStringLiteral("Betaal"), QStringLiteral("Betaal nie")}, box);
    const std::pair<QCheckBox *, QWidget *> rows[] = {{CheckBox1, ComboBox4}, {CheckBox2, Edit1},
                                                      {CheckBox3, ComboBox1}, {CheckBox4, ComboBox2},
                                                      {CheckBox5, ComboBox3}};
    int column = 0;
    for (const auto &[check, value] : rows) {
        grid->addWidget(check, 0, column);
        grid->addWidget(value, 1, column++);
        connect(check, &QCheckBox::clicked, this, &SpeedEntryForm::CheckBox1Click);
    }
    for (QComboBox *list : {ComboBox4, ComboBox1, ComboBox2, ComboBox3})
        connect(list, &QComboBox::activated, this, &SpeedEntryForm::CheckBox1Click);
    connect(Edit1, &QLineEdit::editingFinished, this, &SpeedEntryForm::CheckBox1Click);
    grid->addWidget(new QLabel(QStringLiteral("Only filtered persons will be processed"), box), 2, 0,
                    1, column);
    return box;
}

QWidget *SpeedEntryForm::buildAccountPanel()
{
    auto *panel = new QGroupBox(QStringLiteral("Select desired account"), this);
    auto *layout = new QVBoxLayout(panel);
    RekList = new QComboBox(panel);
    RekList->setObjectName(QStringLiteral("RekList"));
    RekList->setMaxVisibleItems(20);
    layout->addWidget(RekList);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(commandButton(QStringLiteral("BitBtn1"), QStringLiteral("Carry balances to paysheet"),
                                     panel, &SpeedEntryForm::BitBtn1Click));
    buttons->addWidget(commandButton(QStringLiteral("BitBtn2"), QStringLiteral("Amount for all"), panel,
                                     &SpeedEntryForm::BitBtn2Click));
    buttons->addWidget(commandButton(QStringLiteral("BitBtn3"), QStringLiteral("Tariff for all"), panel,
                                     &SpeedEntryForm::BitBtn3Click));
    layout->addLayout(buttons);
    return panel;
}

QWidget *SpeedEntryForm::buildBottomPanel()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *layout = new QHBoxLayout(panel);
    BitBtn7 = new QPushButton(QStringLiteral("F3 = Numeries"), panel);
    BitBtn7->setObjectName(QStringLiteral("BitBtn7"));
    BitBtn7->hide();
    connect(BitBtn7, &QPushButton::clicked, this, &SpeedEntryForm::BitBtn7Click);
    BitBtn8 = new QPushButton(QStringLiteral("F4  = Alfabeties"), panel);
    BitBtn8->setObjectName(QStringLiteral("BitBtn8"));
    BitBtn8->hide();
    connect(BitBtn8, &QPushButton::clicked, this, &SpeedEntryForm::BitBtn8Click);
    auto *legend = new QLabel(QStringLiteral("F3 = Numeries     F4 = Alfabeties    F5 = Vorige bladsy       "
                                             "F6 = Volgende bladsy       F7 = Soek volgens no "),
                              panel);
    legend->hide();
    VoltooiButton = new QPushButton(QStringLiteral("&Uitgang"), panel);
    VoltooiButton->setObjectName(QStringLiteral("VoltooiButton"));
    connect(VoltooiButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(BitBtn7);
    layout->addWidget(BitBtn8);
    layout->addWidget(legend);
    layout->addStretch(1);
    // the button's left edge 85 pixels from the panel's right edge
    VoltooiButton->setFixedWidth(75);
    layout->addWidget(VoltooiButton);
    layout->addSpacing(10);
    return panel;
}


void SpeedEntryForm::fillLists()
{
    ComboBox4->addItems(life_.lists.workGroups);
    ComboBox2->addItems(life_.lists.jobTitles);
    RekList->addItems(life_.lists.accounts);
    RekList->setCurrentIndex(life_.lists.accounts.isEmpty() ? -1 : 0);
    Memo1->setPlainText(life_.memo.join(u'\n'));
    Edit2->setText(life_.hoursPerDay);
}

void SpeedEntryForm::ToEng()
{
    const QList<SpeedTab> &tabs = speedEntryTabs();
    for (int tab = 0; tab < tabs.size(); ++tab)
        PageControl1->setTabText(tab, tabs[tab].english);
    VoltooiButton->setText(QStringLiteral("Exit"));
}

void SpeedEntryForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    run([this] { showLeaveSettings(life_.FormShow()); });
    tabChanged(PageControl1->currentIndex());
}

void SpeedEntryForm::done(int result)
{
    if (!closed_) {
        closed_ = true;
        for (QCheckBox *box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
            box->setChecked(false);
        PageControl1->setCurrentIndex(DeductionsTab);
        runWithBar([this](Progress *progress) {
            life_.FormClose(CheckBox8->isChecked(), ComboBox7->currentIndex(), progress);
        });
    }
    QDialog::done(result);
}

void SpeedEntryForm::CheckBox1Click()
{
    SpeedFilterChoice choice;
    const auto ticked = [](QCheckBox *box, const QString &text) {
        return box->isChecked() ? std::optional<QString>(text) : std::nullopt;
    };
    choice.workGroup = ticked(CheckBox1, ComboBox4->currentText());
    choice.payGroup = ticked(CheckBox2, Edit1->text());
    choice.sex = ticked(CheckBox3, ComboBox1->currentText());
    choice.jobTitle = ticked(CheckBox4, ComboBox2->currentText());
    choice.payStatus = ticked(CheckBox5, ComboBox3->currentText());
    runWithBar([&](Progress *progress) {
        applySpeedEntryFilter(data_, choice, session_.prompt, progress);
    });
}

void SpeedEntryForm::BitBtn7Click()
{
    runWithBar([this](Progress *progress) { sortSpeedEntries(data_, ByNumberOrder, progress); });
}

void SpeedEntryForm::BitBtn8Click()
{
    runWithBar([this](Progress *progress) { sortSpeedEntries(data_, ByNameOrder, progress); });
}

void SpeedEntryForm::Fill1Click()
{
    runWithBar([this](Progress *progress) { fillPieceWorkHours(data_, session_.prompt, progress); });
}

void SpeedEntryForm::BitBtn10Click()
{
    run([this] { life_.saveMemo(Memo1->toPlainText().split(u'\n')); });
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
        if (watched == Edit1 && !typed.isEmpty() && typed.at(0).isPrint() &&
            !(typed.at(0) >= u'0' && typed.at(0) <= u'9'))
            session_.prompt.error(NotAWholeNumber);
    }
    return QDialog::eventFilter(watched, event);
}

void SpeedEntryForm::pressKey(SpeedKey key)
{
    switch (key) {
    case SpeedKey::ByNumber:
        BitBtn7Click();
        return;
    case SpeedKey::ByName:
        BitBtn8Click();
        return;
    case SpeedKey::PreviousTab:
    case SpeedKey::NextTab:
        PageControl1->setCurrentIndex(tabAfterKey(key, PageControl1->currentIndex(), PageControl1->count()));
        return;
    case SpeedKey::FindNumber:
        run([this] { life_.findEmployee(); });
        return;
    }
}

bool SpeedEntryForm::run(const std::function<void()> &step)
{
    const bool ran = showingErrors(session_.prompt, step);
    showGrids();
    return ran;
}

void SpeedEntryForm::runWithBar(const std::function<void(Progress *)> &step, BarAtEnd atEnd)
{
    run([&] {
        BarProgress progress(ProgressBar2, atEnd == BarAtEnd::Hidden);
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
