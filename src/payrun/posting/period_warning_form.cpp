// The warning form's controls and its banner.
#include "payrun/posting/period_warning_form.h"

#include "payrun/posting/period_warning.h"
#include "platform/i18n/texts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velder {

namespace {

// Shows a PeriodWarning in Afrikaans or English and lets the person go on or cancel. The
// constructor builds the whole form from top to bottom and copies the warning's texts into
// read-only controls, so the form does not need the warning afterwards. The buttons end it through
// QDialog's accept and reject, which makes the dialog's result the answer. Meanwhile a timer calls
// blinkBanner, which flips white_, and paintBanner derives both banner colours from that one flag.
constexpr int BlinkMilliseconds = 300;

// The parent owns the control and deletes it with itself, so callers keep the pointer only to
// reach it. Read-only text can still be selected and copied.
QLineEdit *readOnlyEdit(const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setReadOnly(true);
    return edit;
}

QLabel *wrappingLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

PeriodWarningForm::PeriodWarningForm(const PeriodWarning &warning, bool eng, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("WaarskuwingForm"));
    setWindowTitle(pick(eng, QStringLiteral("Waarskuwing"), QStringLiteral("Warning")));
    // Takes the close button off the title bar and keeps the other window flags. Escape still
    // rejects the dialog, as in any QDialog, and so counts as Cancel.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);
    bannerLabel =
        new QLabel(pick(eng, QStringLiteral("WAARSKUWING"), QStringLiteral("WARNING")), this);
    bannerLabel->setAlignment(Qt::AlignCenter);
    // A label does not fill its own background by default; without this the Window colour that
    // paintBanner sets would not show behind the text.
    bannerLabel->setAutoFillBackground(true);
    // Works on a copy of the label's font, so only the banner becomes bold and twice as large (9
    // points become 18); the other labels keep their size.
    QFont banner = bannerLabel->font();
    banner.setBold(true);
    banner.setPointSize(banner.pointSize() * 2);
    bannerLabel->setFont(banner);
    layout->addWidget(bannerLabel);
    explanationLabel = wrappingLabel(
        pick(eng,
             QStringLiteral("Pos betaalperiode data na permanente lêers. Hierdie prosedure sluit "
                            "die periode finaal af en sal u nie weer toelaat om na die periode "
                            "te pos nie."),
             QStringLiteral("This procedure will do a Period End, no corrections to this period "
                            "will be allowed after completion?")),
        this);
    layout->addWidget(explanationLabel);

    layout->addWidget(new QLabel(pick(eng, QStringLiteral("Periode wat gepos word :"),
                                      QStringLiteral("Period being posted :")),
                                 this));
    auto *period = new QFormLayout;
    periodNumber = readOnlyEdit(QString::number(warning.period), this);
    // Both dates arrive as finished text and are shown unchanged, so the "Fout!" of a period
    // without a row appears here in place of a date.
    beginDate = readOnlyEdit(warning.begin, this);
    endDate = readOnlyEdit(warning.end, this);
    period->addRow(pick(eng, QStringLiteral("Periode Nr"), QStringLiteral("Period No")),
                   periodNumber);
    period->addRow(pick(eng, QStringLiteral("Begindatum"), QStringLiteral("Start date")),
                   beginDate);
    period->addRow(pick(eng, QStringLiteral("Einddatum"), QStringLiteral("End date")), endDate);
    layout->addLayout(period);
    layout->addWidget(wrappingLabel(
        pick(eng,
             QStringLiteral("Persone wat gemerk is \"Betaal nie\" sal nie ingesluit word nie, en "
                            "die betrokke persone sal ook nie later na die periode opgedateer kan "
                            "word nie. Verder sal alle persone ongeag werkspan opdateer word wat "
                            "'n betaallêer het."),
             QStringLiteral("Persons marked \"Betaal nie\" will not be included, and these "
                            "persons cannot be updated to this period later either. All persons "
                            "with a pay sheet will be updated, whatever their work team.")),
        this));
    layout->addWidget(
        new QLabel(pick(eng, QStringLiteral("Persone met betaalstate gemerk \"Nie Betaal\""),
                        QStringLiteral("Persons with pay sheets marked \"Betaal nie\"")),
                   this));
    // One pay sheet to a line; with none unpaid the box is simply empty.
    unpaidPaySheets = new QPlainTextEdit(warning.unpaid.join(u'\n'), this);
    unpaidPaySheets->setReadOnly(true);
    unpaidPaySheets->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The stretch of 1 gives the list the spare height when the dialog is enlarged, so that more
    // names come into view.
    layout->addWidget(unpaidPaySheets, 1);

    auto *buttons = new QHBoxLayout;
    okButton = new QPushButton(pick(eng, QStringLiteral("Gaan Voort"), QStringLiteral("OK")), this);
    cancelButton =
        new QPushButton(pick(eng, QStringLiteral("Kanselleer"), QStringLiteral("Cancel")), this);
    // The stretch comes before the buttons and takes up the free width, which keeps them at the
    // right edge.
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Painted once before the timer starts; otherwise the banner would have the plain window
    // colours until the first timeout, 300 ms later.
    paintBanner();
    // The form is the timer's parent, so the timer is deleted with it and cannot call blinkBanner
    // on a form that is gone.
    blinkTimer = new QTimer(this);
    blinkTimer->setInterval(BlinkMilliseconds);
    connect(blinkTimer, &QTimer::timeout, this, &PeriodWarningForm::blinkBanner);
    blinkTimer->start();
}

// Each timeout swaps the colours, so a full cycle of red and white takes two intervals, 600 ms.
void PeriodWarningForm::blinkBanner()
{
    white_ = !white_;
    paintBanner();
}

void PeriodWarningForm::paintBanner()
{
    // The two choices are mirror images, white on red or red on white; both must test the flag the
    // same way, or text and background would get the same colour.
    const QColor background = white_ ? Qt::white : Qt::red;
    const QColor text = white_ ? Qt::red : Qt::white;
    // Starts from the label's present palette and replaces two roles, so its other colours stay.
    // Setting the palette also makes the label repaint.
    QPalette palette = bannerLabel->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    bannerLabel->setPalette(palette);
}

} // namespace velder
