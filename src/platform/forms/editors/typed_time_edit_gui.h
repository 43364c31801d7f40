// A time box that takes a time typed whole.
//
// A QTimeEdit fills one section at a time and moves on by itself once a
// section is full, so the ":" of "11:00" moves it once more and "00" lands in
// the seconds: 11:30:00 instead of 11:00:00.  In this box a separator typed
// right after such a move stands for that move, and a new hour starts a new
// time (minutes and seconds 0): "11:00", "7:05" and "16" are taken as typed.
#pragma once

#include <QTimeEdit>

namespace velder {

class TypedTimeEdit : public QTimeEdit {
public:
    explicit TypedTimeEdit(const QTime &time, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    bool movedOn_ = false;    // the last key filled a section and the box moved to the next
    bool typingHour_ = false; // the last key was a digit of the hour
};

} // namespace velder
