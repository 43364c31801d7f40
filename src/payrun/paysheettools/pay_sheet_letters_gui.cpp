// The employee's letters on the pay sheet.
#include "payrun/paysheettools/pay_sheet_letters_gui.h"

#include "core/session.h"
#include "data/data_module.h"
#include "payrun/paysheettools/employee_letters.h"
#include "platform/forms/editors/typed_date_edit_gui.h"
#include "platform/forms/show_errors.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

// Shows the current employee's letter as fields laid on a painted sheet of paper, and turns,
// stores and prints letters through the shared letters table. A press on the paper is handed to
// the page, which asks letterTurnAt whether it fell in a corner; the cursor uses the same test, so
// the hand appears just where a press turns. Typed text lives in the field editors until it is
// posted, which happens on leaving a field, on hiding, and before a turn or a print. Posting,
// turning and building the letter run inside one error-showing wrapper, so a failure ends in a
// message.
constexpr int PaperWidth = 745;
constexpr int PaperHeight = 365;
// The corners' folds, drawn over their turning zones.
constexpr int FoldSize = 25;
constexpr int FoldTop = 335;
constexpr int NextFoldLeft = 710;

// A sheet of paper with both bottom corners turned up; a click in a corner
// turns the letters, and the pointer is a hand over either corner.
class LetterPaper : public QWidget {
public:
    LetterPaper(std::function<void(const QPoint &)> clicked, QWidget *parent)
        : QWidget(parent), clicked_(std::move(clicked))
    {
        setObjectName(QStringLiteral("LetterPaper"));
        setFixedSize(PaperWidth, PaperHeight);
        // Without tracking, Qt sends move events only while a button is held, and the hand cursor
        // would not follow a hovering pointer.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
        painter.setPen(Qt::darkGray);
        painter.setBrush(Qt::white);
        // The sheet ends at 710 + 25 = 735 across and 335 + 25 = 360 down, which leaves a grey
        // edge of 10 pixels at the right and 5 at the bottom of the 745 by 365 widget.
        painter.drawRect(0, 0, NextFoldLeft + FoldSize, FoldTop + FoldSize);
        painter.setBrush(Qt::lightGray);
        const int bottom = FoldTop + FoldSize;
        painter.drawPolygon(
            QPolygon({QPoint(0, FoldTop), QPoint(FoldSize, bottom), QPoint(FoldSize, FoldTop)}));
        const int right = NextFoldLeft + FoldSize;
        painter.drawPolygon(QPolygon(
            {QPoint(right, FoldTop), QPoint(NextFoldLeft, bottom), QPoint(NextFoldLeft, FoldTop)}));
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        const bool corner = letterTurnAt(event->position().toPoint()) != LetterTurn::None;
        setCursor(corner ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QWidget::mouseMoveEvent(event);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            clicked_(event->position().toPoint());
        QWidget::mousePressEvent(event);
    }

private:
    std::function<void(const QPoint &)> clicked_;
};

void offerEditName(QWidget *field, QAction *editName)
{
    // Replaces the field's own context menu by one holding just this action. The field owns the
    // menu, but the action stays with its creator, so several fields can share it.
    auto *menu = new QMenu(field);
    menu->addAction(editName);
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field,
                     [field, menu](const QPoint &at) { menu->popup(field->mapToGlobal(at)); });
}

} // namespace

LettersPage::LettersPage(Session &session, DataModule &data, QAction *editName, QWidget *parent)
    : QWidget(parent), session_(session), data_(data), letters_(data.letters, session.prompt)
{
    setObjectName(QStringLiteral("Briewe"));
    preview = [this](const Report &letter) { previewReport(letter, session_.prompt, this); };
    // The table is shared through the data module, so it may be open already, and it is not closed
    // again here.
    if (!data.letters.isActive())
        data.letters.open();
    paper = new LetterPaper([this](const QPoint &at) { turn(at); }, this);
    auto *fields = new QGridLayout(paper);
    // The bottom margin keeps the fields clear of the folds: 365 - 45 = 320, above the fold's top
    // at 335. A field lying over a corner would take the press meant for turning.
    fields->setContentsMargins(40, 20, 60, 45);
    QLineEdit *reference = letters_.lineEdit(QStringLiteral("Verwysing"), paper);
    TypedDateEdit *date = letters_.dateEdit(QStringLiteral("Datum"), paper);
    QLineEdit *subject = letters_.lineEdit(QStringLiteral("Opskrif"), paper);
    QPlainTextEdit *text = letters_.memo(QStringLiteral("Brief"), paper);
    const std::pair<const char *, QWidget *> captioned[] = {
        {"Verwysing", reference}, {"Datum", date}, {"INSAKE:", subject}};
    int row = 0;
    for (const auto &[caption, field] : captioned) {
        fields->addWidget(new QLabel(QString::fromLatin1(caption), paper), row, 0);
        if (field == subject)
            fields->addWidget(field, row, 1, 1, 2);
        else
            fields->addWidget(field, row, 1, Qt::AlignLeft);
        ++row;
    }
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    fields->addWidget(text, row, 0, 1, 3);
    // The reference and the date keep their own width at the left, while the spare width goes to
    // column 2, which the subject and the text span.
    fields->setColumnStretch(2, 1);
    fields->setRowStretch(row, 1);
    offerEditName(reference, editName);
    offerEditName(date, editName);
    for (QWidget *field : QList<QWidget *>{reference, date, subject, text})
        field->installEventFilter(this);
    printLetter = new QPushButton(QStringLiteral("Druk Brief"), this);
    printLetter->setObjectName(QStringLiteral("PrintLetter"));
    connect(printLetter, &QPushButton::clicked, this, &LettersPage::print);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paper);
    layout->addWidget(printLetter, 0, Qt::AlignLeft);
    layout->addStretch();
    showCurrent();
}

void LettersPage::showCurrent()
{
    letters_.read();
}

// Stores before the field handles its own loss of focus, and passes the event on so that the field
// still gets it.
bool LettersPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        store();
    return QWidget::eventFilter(watched, event);
}

// Catches text in a field that still has the focus when the page goes out of view.
void LettersPage::hideEvent(QHideEvent *event)
{
    store();
    QWidget::hideEvent(event);
}

void LettersPage::store()
{
    if (letters_.modified())
        run([this] { letters_.post(); });
}

void LettersPage::turn(const QPoint &at)
{
    const LetterTurn direction = letterTurnAt(at);
    if (direction == LetterTurn::None)
        return;
    // Post and turn share one step: when the post throws, the turn is not reached and the table
    // stays on the letter that was refused.
    run([&] {
        if (letters_.modified())
            letters_.post();
        turnLetter(data_.letters, direction);
    });
    // Reads even after a failed step, so the fields again show the letter the table stands on.
    letters_.read();
}

void LettersPage::print()
{
    store();
    Report letter;
    // The report is built inside the guarded step and previewed outside it, and just when the step
    // succeeded, so a half-built letter is not shown.
    if (run([&] { letter = letterReport(data_); }))
        preview(letter);
}

bool LettersPage::run(const std::function<void()> &step)
{
    return showingErrors(session_.prompt, step);
}

} // namespace velder
