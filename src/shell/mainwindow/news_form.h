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

    QPlainTextEdit *newsText;
    QPlainTextEdit *backupAdvice;
    QPushButton *exitButton; // "EXIT"
};

} // namespace velder
