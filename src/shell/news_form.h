// The news window: the maker's announcements.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace velder {

class NewsForm : public QDialog {
    Q_OBJECT
public:
    explicit NewsForm(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1;
    QPlainTextEdit *Memo2;
    QPushButton *BitBtn1; // "EXIT"
};

} // namespace velder
