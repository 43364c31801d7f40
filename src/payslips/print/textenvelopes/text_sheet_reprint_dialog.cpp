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
    BSList = new QComboBox(this);
    BSList->setObjectName(QStringLiteral("BSList"));
    View = new QPlainTextEdit(this);
    View->setObjectName(QStringLiteral("View"));
    View->setReadOnly(true);
    View->setLineWrapMode(QPlainTextEdit::NoWrap);
    View->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    View->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    View->setFont(QFont(QStringLiteral("Monospace")));
    View->setMinimumSize(720, 420);
    printAllButton = namedButton("printAllButton", QStringLiteral("Druk alle betaalstate"), this);
    printSelectedButton =
        namedButton("printSelectedButton", QStringLiteral("Druk geselekteerde betaalstate"), this);
    okButton = namedButton("okButton", QStringLiteral("Voltooi"), this);
    layout->addWidget(historyLabel);
    layout->addWidget(BSList);
    layout->addWidget(View, 1);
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
    if (session_.Eng)
        toEng();
    showingErrors(session_.prompt,
                  [this] { BSList->addItems(reprintFiles(session_.PayrollFolder)); });
    connect(BSList, &QComboBox::currentIndexChanged, this,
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
    if (BSList->currentIndex() < 0)
        return;
    showingErrors(session_.prompt, [this] {
        View->setPlainText(reprintText(session_.PayrollFolder, BSList->currentText()));
    });
}

void TextSheetReprintDialog::printAllPaySheets()
{
    showingErrors(session_.prompt,
                  [this] { printSheetFile(session_, ports_, BSList->currentText()); });
}

void TextSheetReprintDialog::printSelectedPaySheets()
{
    // The view's selection holds paragraph separators where the lines end.
    const QString selection =
        View->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    showingErrors(session_.prompt,
                  [this, &selection] { printSheetSelection(session_, ports_, selection); });
}

void runTextSheetReprint(Session &session, PrinterPorts &ports, QWidget *parent)
{
    TextSheetReprintDialog form(session, ports, parent);
    form.exec();
}

} // namespace velder
