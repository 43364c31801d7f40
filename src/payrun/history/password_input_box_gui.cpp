// The authorization code box, laid out by hand as a fixed form.
#include "payrun/history/password_input_box_gui.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace velder {

namespace {

constexpr int BoxWidth = 250;
constexpr int Margin = 8;
constexpr int ButtonGap = 4;
constexpr int EditToButtons = 16;

} // namespace

PasswordInputForm::PasswordInputForm(QWidget *owner, const QString &title, const QString &text,
                                     const QString &prompt)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint)
{
    setWindowTitle(title);
    Background = new QFrame(this);
    Background->setFrameShape(QFrame::NoFrame);
    Background->setAutoFillBackground(true);
    QPalette white = Background->palette();
    white.setColor(QPalette::Window, Qt::white);
    Background->setPalette(white);

    const int fieldWidth = BoxWidth - Margin;
    Prompt = new QLabel(prompt, this);
    Prompt->setWordWrap(true);
    Prompt->setGeometry(Margin, Margin, fieldWidth, Prompt->heightForWidth(fieldWidth));
    Edit = new QLineEdit(text, this);
    Edit->setEchoMode(QLineEdit::Password);
    Edit->setGeometry(Margin, Prompt->geometry().bottom() + 1 + Margin, fieldWidth,
                      Edit->sizeHint().height());

    OkButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    const QSize button = OkButton->sizeHint().expandedTo(CancelButton->sizeHint());
    const int buttonsTop = Edit->geometry().bottom() + 1 + EditToButtons;
    CancelButton->setGeometry(BoxWidth - Margin - button.width(), buttonsTop, button.width(),
                              button.height());
    OkButton->setGeometry(CancelButton->x() - ButtonGap - button.width(), buttonsTop,
                          button.width(), button.height());
    OkButton->setDefault(true);
    CancelButton->setAutoDefault(false); // Escape cancels, as QDialog does
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    Background->setGeometry(0, 0, BoxWidth, buttonsTop - Margin);
    Background->lower();
    setFixedSize(BoxWidth, buttonsTop + button.height() + Margin);
    if (owner) {
        const QPoint centre = owner->mapToGlobal(owner->rect().center());
        move(centre - rect().center());
    }
    Edit->setFocus();
}

bool passwordInputBox(QWidget *owner, const QString &title, QString &text, const QString &prompt)
{
    PasswordInputForm box(owner, title, text, prompt);
    if (box.exec() != QDialog::Accepted)
        return false;
    text = box.Edit->text();
    return true;
}

} // namespace velder
