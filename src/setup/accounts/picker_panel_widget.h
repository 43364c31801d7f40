// A panel for picking one row of a read-only list by double-clicking it: an
// optional note, room for further controls, the grid and a cancel button.
// The account editors show it in place of their lines until a row is picked
// or the panel is cancelled.  SarsCodePicker is the SARS code list's panel
// with its choice of the domestic or the foreign code.
#pragma once

#include "setup/reference/sars_codes.h"

#include <QFrame>

class QPushButton;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;

namespace velder {

class PickerPanel : public QFrame {
    Q_OBJECT
public:
    PickerPanel(const QString &note, const QStringList &columns, const QString &cancelText,
                QWidget *parent);

    void setRows(const QList<QStringList> &rows);

    QTableWidget *grid;
    QPushButton *cancelButton;

signals:
    void rowChosen(int row);
    void cancelled();

protected:
    // Controls between the note and the grid.
    QVBoxLayout *extras() const { return extras_; }

private:
    QVBoxLayout *extras_;
};

struct SarsPickerTexts {
    QString note;
    QString domestic;
    QString foreign;
    QString clear;
    QString cancel;
    QStringList columns;      // code, foreign code, description, group, group description
    int descriptionWidth = 0; // pixels; 0 leaves the grid's own width
    int groupDescriptionWidth = 0;
};

class SarsCodePicker : public PickerPanel {
    Q_OBJECT
public:
    SarsCodePicker(const SarsPickerTexts &texts, QWidget *parent);

    void setCodes(const QList<SarsCodeRow> &codes);

    QRadioButton *domesticButton;
    QRadioButton *foreignButton;
    QPushButton *clearButton;

signals:
    // The domestic or the foreign code of the row, as chosen, and its description.
    void codePicked(const QString &code, const QString &description);
    void cleared();

private:
    void colourCodeColumns();

    QList<SarsCodeRow> codes_;
};

} // namespace velder
