// The reprint dialog's controls over text_sheet_reprint.h.
#include "payslips/print/textenvelopes/text_sheet_reprint_dialog.h"

#include "core/session.h"
#include "payslips/print/textenvelopes/text_sheet_reprint.h"
#include "platform/forms/show_errors.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velder {

namespace {

QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TextSheetReprintDialog::TextSheetReprintDialog(Session &session, PrinterPorts &ports,
                                               QWidget *parent)
    : QDialog(parent), session_(session), ports_(ports)
{
    setObjectName(QStringLiteral("HerdrukForm"));
    setWindowTitle(QStringLiteral("Herdruk Betaalstate"));
    auto *layout = new QVBoxLayout(this);
    historyLabel = new QLabel(QStringLiteral("Beskikbare betaalstaat geskiedenis"), this);
    bsList = new QComboBox(this);
    bsList->setObjectName(QStringLiteral("BSList"));
    view = new QPlainTextEdit(this);
    view->setObjectName(QStringLiteral("View"));
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setFont(QFont(QStringLiteral("Monospace")));
    view->setMinimumSize(720, 420);
    printAllButton = namedButton("printAllButton", QStringLiteral("Druk alle betaalstate"), this);
    printSelectedButton =
        namedButton("printSelectedButton", QStringLiteral("Druk geselekteerde betaalstate"), this);
    okButton = namedButton("okButton", QStringLiteral("Voltooi"), this);
    layout->addWidget(historyLabel);
    layout->addWidget(bsList);
    layout->addWidget(view, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {printAllButton, printSelectedButton})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(okButton);
    layout->addLayout(buttons);
    connect(printAllButton, &QPushButton::clicked, this,
            &TextSheetReprintDialog::printAllPaySheets);
    connect(printSelectedButton, &QPushButton::clicked, this,
            &TextSheetReprintDialog::printSelectedPaySheets);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    if (session_.english)
        toEng();
    showingErrors(session_.prompt,
                  [this] { bsList->addItems(reprintFiles(session_.payrollFolder)); });
    connect(bsList, &QComboBox::currentIndexChanged, this,
            &TextSheetReprintDialog::showChosenSheet);
    showChosenSheet();
    setFixedSize(sizeHint());
}

void TextSheetReprintDialog::toEng()
{
    setWindowTitle(QStringLiteral("Reprint Pay Sheets"));
    historyLabel->setText(QStringLiteral("Available Pay Sheet History"));
    printAllButton->setText(QStringLiteral("Print all current pay sheets"));
    printSelectedButton->setText(QStringLiteral("Print currently selected pay sheets"));
    okButton->setText(QStringLiteral("OK"));
}

// A file that cannot be read leaves the view as it was.
void TextSheetReprintDialog::showChosenSheet()
{
    if (bsList->currentIndex() < 0)
        return;
    showingErrors(session_.prompt, [this] {
        view->setPlainText(reprintText(session_.payrollFolder, bsList->currentText()));
    });
}

void TextSheetReprintDialog::printAllPaySheets()
{
    showingErrors(session_.prompt,
                  [this] { printSheetFile(session_, ports_, bsList->currentText()); });
}

void TextSheetReprintDialog::printSelectedPaySheets()
{
    // The view's selection holds paragraph separators where the lines end.
    const QString selection =
        view->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    showingErrors(session_.prompt,
                  [this, &selection] { printSheetSelection(session_, ports_, selection); });
}

void runTextSheetReprint(Session &session, PrinterPorts &ports, QWidget *parent)
{
    TextSheetReprintDialog form(session, ports, parent);
    form.exec();
}

} // namespace velder
