// The reference-table editor: a read-only grid of one reference table with a
// navigator, the buttons "Add", "Edit" and "Delete", the add panel of plain
// inputs and the edit panel over the current row.  The general setup's tabs
// and the job titles form are each one of these over their table.
//
// The widget opens its table for its life and closes it when it goes
// (unless it was open already); the rules are in reference_editor.h.
#pragma once

#include "core/scoped_open.h"
#include "setup/reference/reference_editor.h"

#include <QList>
#include <QWidget>
#include <functional>

class QGroupBox;
class QPushButton;

namespace velder {

class GridModel;
class NavigatorWidget;
class RecordGridWidget;
class Prompt;

class ReferenceTableWidget : public QWidget {
    Q_OBJECT
public:
    ReferenceTableWidget(Prompt &prompt, Table &table, const ReferenceTable &description,
                         QWidget *parent = nullptr);

    // Posts what the edit panel holds, as leaving the form does.
    void finish();

    RecordGridWidget *grid;
    NavigatorWidget *tableNavigator; // First, Prior, Next, Last
    QPushButton *addButton;
    QPushButton *deleteButton;
    QPushButton *editButton;
    QGroupBox *addPanel;
    QList<QWidget *> addInputs; // one per field: a line edit, or a memo
    QPushButton *addPanelAdd;
    QPushButton *addPanelCancel;
    QGroupBox *editPanel;
    QList<QWidget *> editInputs;
    QPushButton *editPanelPost;
    QPushButton *editPanelCancel;

protected:
    // Enter in a panel's line presses the panel's "Add" or "Post".
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NavigatorWidget *makeNavigator();
    QGroupBox *makePanel(QList<QWidget *> &inputs, QPushButton *&accept, const QString &acceptText,
                         QPushButton *&cancel);
    void openAddPanel();
    void addTypedRow();
    void cancelAdd();
    void openEditPanel();
    void postEdit();
    void cancelEdit();
    void deleteRow();
    void moveTo(int row);
    bool postEditPanel();
    void runSafely(const std::function<void()> &step);

    Prompt &prompt_;
    Table &table_;
    ScopedOpen open_;
    ReferenceEditor editor_;
    GridModel *model_;
};

} // namespace velder
