// The feedback window "Terugvoering": where to ask for help and send ideas.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velder {

class FeedbackForm : public QDialog {
    Q_OBJECT
public:
    explicit FeedbackForm(QWidget *parent = nullptr);

    QLabel *icon;
    QPlainTextEdit *messageText;
    QPushButton *backButton; // "Gaan Terug"
};

} // namespace velder
