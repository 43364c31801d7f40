// The company dialog's page "Tables": the raw table editor of table_editor.h.
// Locked it shows a grey, read-only grid and a disabled table list;
// "Redigeer" with the right password unlocks both until lock() is called.
#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;
class QTableView;

namespace velder {

class GridModel;
class NavigatorWidget;
class DataModule;
struct Session;

class TableEditorWidget : public QWidget {
public:
    TableEditorWidget(Session &session, DataModule &data, QWidget *parent = nullptr);

    bool unlocked() const;
    // Drops edits not posted, clears the list's choice and makes all read-only.
    void lock();
    GridModel *model() const { return model_; }

    QComboBox *tableList;
    QTableView *grid;
    NavigatorWidget *navigator;
    QPushButton *editButton;

private:
    void askToUnlock();
    void tableChosen(int choice);
    void setUnlocked(bool unlocked);
    void step(const std::function<void()> &action);

    Session &session_;
    DataModule &data_;
    GridModel *model_;
};

} // namespace velder
