// The field's window is made active first: focus moves only within an active
// window, also offscreen.
#include "support/typing_gui.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace velder {

void typeAndLeave(QLineEdit *field, const QString &text)
{
    QWidget *window = field->window();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("The window of %s did not become active", qPrintable(field->objectName()));
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, text);
    field->clearFocus();
}

void typeIntoCell(QTableView *grid, int row, const QString &title, const QString &text)
{
    const QModelIndex cell = grid->model()->index(row, columnTitled(grid, title));
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
    ASSERT_NE(editor, nullptr) << "no editor open under " << title.toStdString();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Tab);
}

void startTypingInCell(QTableView *grid, const QModelIndex &cell, const QString &text)
{
    QApplication::setActiveWindow(grid->window());
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
    ASSERT_NE(editor, nullptr) << "no editor open";
    if (!text.isEmpty())
        editor->selectAll();
    QTest::keyClicks(editor, text);
}

void enterInCell()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

void typeRowAfterRow(QTableView *grid, const QString &title, const QStringList &texts)
{
    for (int row = 0; row < texts.size(); ++row)
        typeIntoCell(grid, row, title, texts[row]);
    grid->setCurrentIndex(grid->model()->index(0, 0));
}

int columnTitled(QTableView *grid, const QString &title)
{
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (grid->model()->headerData(column, Qt::Horizontal).toString() == title)
            return column;
    ADD_FAILURE() << "no column " << title.toStdString();
    return 0;
}

} // namespace velder
