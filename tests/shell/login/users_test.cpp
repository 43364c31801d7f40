// The users' rules and grid: the default administrator, and passwords that
// reach the table only as hashes.
#include "core/builtin_logins.h"
#include "payrolls/users.h"
#include "platform/forms/grid/grid_model.h"
#include "shell/login/users_grid.h"
#include "shell/login_support.h"
#include "support/payroll_fixture.h"

#include <gtest/gtest.h>

namespace velder {
namespace {

// Checks the rule that a level-5 user must exist, and edits users through the grid to see what
// reaches the table. The model works on the same table object that the tests read directly, so a
// value can be compared on both sides. An edit goes through setData, waits in the model, and
// reaches the table with post or is dropped with cancel. Passwords go one way only: the grid takes
// them, the table gets a hash, and the grid never shows either.
class UsersTest : public ::testing::Test {
protected:
    UsersTest()
    {
        users = fixture.openTable(QStringLiteral("WAGWOORD"));
        model.setTable(users.get(), UsersGrid::columns());
        model.setEditable(true);
    }

    // Reads past the model, straight from the table, to show what is really stored. It leaves the
    // table after its last row, so callers must move to a row before they use field.
    QStringList storedColumn(const char *field)
    {
        QStringList values;
        for (users->first(); !users->eof(); users->next())
            values.append(users->field(field).asString());
        return values;
    }

    PayrollFixture fixture;
    // The model holds a plain pointer to this table, so the table is declared first and destroyed
    // after the model.
    std::unique_ptr<Table> users;
    GridModel model;
};

TEST_F(UsersTest, DefaultAdministratorIsAddedOnlyWhenNoLevelFiveUserIsLeft)
{
    const BuiltinLogins builtins(fixture.programFolder);
    // The fixture's only user has level 5, so nothing is added and the answer is false.
    EXPECT_FALSE(ensureAdministrator(*users, builtins));
    EXPECT_EQ(users->recordCount(), 1);

    users->first();
    users->edit();
    // Lowering him to 3 leaves the table with a user but without one of level 5, which is what
    // counts.
    users->field("Toegang").setInteger(3);
    users->post();
    ASSERT_TRUE(ensureAdministrator(*users, builtins));
    ASSERT_EQ(storedColumn("Gebruiker"), QStringList({"TOETS", "Gebruiker5"}));
    // The administrator is appended at the end, and storedColumn has moved the table away from
    // that row.
    users->last();
    EXPECT_EQ(users->field("Toegang").asInteger(), 5);
    EXPECT_TRUE(verifyPassword(QStringLiteral("Qox"), users->field("Wagwoord").asString()));
}

TEST_F(UsersTest, GridShowsNoPasswordAndStoresOnlyItsHash)
{
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole), "User");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole), "Password");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole), "Access");

    const struct {
        const char *name;
        const char *password;
        int level;
    } typed[] = {{"Piet", "piet123", 3}, {"Sarie", "Sarie-pass", 1}};
    for (const auto &user : typed) {
        const int row = model.appendRow();
        model.setData(model.index(row, UsersGrid::UserColumn), user.name, Qt::EditRole);
        model.setData(model.index(row, UsersGrid::PasswordColumn), user.password, Qt::EditRole);
        model.setData(model.index(row, UsersGrid::AccessColumn), user.level, Qt::EditRole);
        // Each row is posted before the next is appended, because the values wait in the model
        // until then.
        model.post();
    }

    // The edit role is checked too: an editor opened on the cell would fill itself from it.
    for (int row = 0; row < model.rowCount(); ++row)
        for (const int role : {Qt::DisplayRole, Qt::EditRole})
            EXPECT_EQ(model.data(model.index(row, UsersGrid::PasswordColumn), role), QString());
    EXPECT_EQ(storedColumn("Gebruiker"), QStringList({"TOETS", "Piet", "Sarie"}));
    const QStringList hashes = storedColumn("Wagwoord");
    // The fixture's user holds row 0, so typed user i is found at i + 1: Sarie, typed[1], has
    // hashes[2].
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(typed[i].name);
        EXPECT_NE(hashes[i + 1], typed[i].password);
        // Being different is not enough: a stored text that merely wraps the password would also
        // differ.
        EXPECT_FALSE(hashes[i + 1].contains(typed[i].password));
        EXPECT_TRUE(verifyPassword(typed[i].password, hashes[i + 1]));
    }
}

TEST_F(UsersTest, GridEditsWaitForPostAndRefuseWhatTheTableCannotHold)
{
    const QModelIndex name = model.index(0, UsersGrid::UserColumn);
    const QModelIndex level = model.index(0, UsersGrid::AccessColumn);
    const QModelIndex password = model.index(0, UsersGrid::PasswordColumn);
    // Levels run from 1 to 5. The values just outside are refused at once, without waiting for
    // post.
    EXPECT_FALSE(model.setData(level, 6, Qt::EditRole));
    EXPECT_FALSE(model.setData(level, 0, Qt::EditRole));
    EXPECT_FALSE(model.setData(password, QString(), Qt::EditRole));
    // A refused value does not start an edit, so no row is pending.
    EXPECT_FALSE(model.editedRow());

    ASSERT_TRUE(model.setData(name, "Nuwe naam", Qt::EditRole));
    EXPECT_EQ(model.editedRow(), 0);
    // The new name is visible in the model only; the table still has the old one until post.
    EXPECT_EQ(storedColumn("Gebruiker"), QStringList({"TOETS"}));
    model.cancel();
    EXPECT_EQ(model.data(name), "TOETS");

    // The name is typed with 34 characters and stored with its first 20.
    model.setData(name, "Baie lang naam van meer as twintig", Qt::EditRole);
    // Of these 13 characters the first ten are hashed. The login dialog takes no more than ten, so
    // a hash of all 13 could never be matched there.
    model.setData(password, "0123456789ABC", Qt::EditRole);
    model.post();
    EXPECT_EQ(storedColumn("Gebruiker"), QStringList({"Baie lang naam van m"}));
    EXPECT_TRUE(verifyPassword(QStringLiteral("0123456789"), storedColumn("Wagwoord").at(0)));

    // A row that was appended but not posted can be deleted as well, which leaves only the stored
    // row 0.
    model.appendRow();
    model.deleteRow(1);
    EXPECT_EQ(model.rowCount(), 1);
    // Deleting needs no post. The model lets the last level-5 user go; keeping one is the task of
    // ensureAdministrator.
    model.deleteRow(0);
    EXPECT_EQ(users->recordCount(), 0);
}

} // namespace
} // namespace velder
