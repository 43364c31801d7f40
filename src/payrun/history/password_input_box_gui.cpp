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
    background = new QFrame(this);
    background->setFrameShape(QFrame::NoFrame);
    background->setAutoFillBackground(true);
    QPalette white = background->palette();
    white.setColor(QPalette::Window, Qt::white);
    background->setPalette(white);

    const int fieldWidth = BoxWidth - Margin;
    promptLabel = new QLabel(prompt, this);
    promptLabel->setWordWrap(true);
    promptLabel->setGeometry(Margin, Margin, fieldWidth, promptLabel->heightForWidth(fieldWidth));
    edit = new QLineEdit(text, this);
    edit->setEchoMode(QLineEdit::Password);
    edit->setGeometry(Margin, promptLabel->geometry().bottom() + 1 + Margin, fieldWidth,
                      edit->sizeHint().height());

    okButton = new QPushButton(QStringLiteral("OK"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    const QSize button = okButton->sizeHint().expandedTo(cancelButton->sizeHint());
    const int buttonsTop = edit->geometry().bottom() + 1 + EditToButtons;
    cancelButton->setGeometry(BoxWidth - Margin - button.width(), buttonsTop, button.width(),
                              button.height());
    okButton->setGeometry(cancelButton->x() - ButtonGap - button.width(), buttonsTop,
                          button.width(), button.height());
    okButton->setDefault(true);
    cancelButton->setAutoDefault(false); // Escape cancels, as QDialog does
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    background->setGeometry(0, 0, BoxWidth, buttonsTop - Margin);
    background->lower();
    setFixedSize(BoxWidth, buttonsTop + button.height() + Margin);
    if (owner) {
        const QPoint centre = owner->mapToGlobal(owner->rect().center());
        move(centre - rect().center());
    }
    edit->setFocus();
}

bool passwordInputBox(QWidget *owner, const QString &title, QString &text, const QString &prompt)
{
    PasswordInputForm box(owner, title, text, prompt);
    if (box.exec() != QDialog::Accepted)
        return false;
    text = box.edit->text();
    return true;
}

} // namespace velder
