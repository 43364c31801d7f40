// The page "Briewe" of the pay sheet's "Admin" page: the letters of the
// employee shown, on a picture of a sheet of paper whose bottom corners turn
// to the previous and the next letter (past the last, a new one), and "Druk
// Brief" for the letter on the company's letterhead.  What is typed is
// stored when a field is left, before a turn or a print and when the page
// goes out of view.
#pragma once

#include "platform/forms/editors/field_editors_gui.h"
#include "platform/report/report_preview_dialog.h"

#include <QWidget>

class QAction;
class QPushButton;

namespace velder {

class DataModule;
struct Session;

class LettersPage : public QWidget {
public:
    // `editName` ("Redigeer") is offered on the reference and the date too.
    LettersPage(Session &session, DataModule &data, QAction *editName, QWidget *parent = nullptr);

    // The letter of the employee shown, afresh.
    void showCurrent();

    QWidget *paper;           // the picture; its corners turn the letters
    QPushButton *printLetter; // "Druk Brief"
    // What "Druk Brief" does with the letter: the program previews it.
    ReportPreview preview;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void store();
    void turn(const QPoint &at);
    void print();
    bool run(const std::function<void()> &step);

    Session &session_;
    DataModule &data_;
    FieldEditors letters_;
};

} // namespace velder
