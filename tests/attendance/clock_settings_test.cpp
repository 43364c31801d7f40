// The clock settings: defaults, what closing writes, and values that do not read.
#include "attendance/clock_settings.h"
#include "platform/ini/ini_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velder {
namespace {

class ClockSettingsTest : public testing::Test {
protected:
    IniFile file(const QString &name) const { return IniFile(QDir(root.path()).filePath(name)); }

    QTemporaryDir root;
    ClockSettingFolders folders{root.path(), root.path()};
    SystemFormats formats;
};

TEST_F(ClockSettingsTest, WithoutFilesEveryKeyHasItsDefaultAndClosingWritesThemAll)
{
    file("RESET.INI").writeString("KLOK", "OTHERKEY", "kept");
    ClockSettings settings;
    EXPECT_TRUE(settings.load(folders, formats).isEmpty());
    const struct {
        const char *key;
        QVariant value;
    } defaults[] = {{"ETETEE", "60"},
                    {"ETETEE3", "60"},
                    {"MINURE", "6"},
                    {"VOLURE", "45"},
                    {"DOUBLE", "6"},
                    {"ALLOWINCE", "30"},
                    {"STARTINGTIME", QTime(8, 0)},
                    {"STARTING2", QTime(8, 0)},
                    {"CLOSINGTIME", QTime(17, 0)},
                    {"V_IN1", QTime(7, 0)},
                    {"V_UIT2", QTime(18, 0)},
                    {"AUTOCALC", true},
                    {"HOLIDAY", false},
                    {"HOLIDAYACC", 0},
                    {"NEXTDAY", 0},
                    {"CLOCKLUNCH2", 0},
                    {"STUKW4", false},
                    {"TELLER", 1}};
    for (const auto &d : defaults) {
        SCOPED_TRACE(d.key);
        const QString key = QString::fromLatin1(d.key);
        switch (d.value.typeId()) {
        case QMetaType::QTime:
            EXPECT_EQ(settings.time(key), d.value.toTime());
            break;
        case QMetaType::Bool:
            EXPECT_EQ(settings.ticked(key), d.value.toBool());
            break;
        case QMetaType::Int:
            EXPECT_EQ(settings.item(key), d.value.toInt());
            break;
        default:
            EXPECT_EQ(settings.text(key), d.value.toString());
        }
    }

    settings.save(folders, formats);
    const IniFile reset = file("RESET.INI");
    // The hours per day are Setup > Overtime Calculation's: the clock never writes them.
    EXPECT_FALSE(reset.sectionExists("RESET"));
    EXPECT_EQ(reset.readString("KLOK", "STARTINGTIME"), "08:00:00");
    EXPECT_EQ(reset.readString("KLOK", "V_IN1"), "07:00:00");
    EXPECT_EQ(reset.readString("KLOK", "AUTOCALC"), "1");
    EXPECT_EQ(reset.readString("KLOK", "HOLIDAYACC"), "0");
    EXPECT_EQ(reset.readString("KLOK", "OTHERKEY"), "kept");
    EXPECT_TRUE(reset.sectionExists("MOBILE_CLOCK"));
    EXPECT_EQ(file("verwerk.ini").readString("BIOKLOK", "STUKW1"), "0");
    EXPECT_EQ(file("klok.ini").readString("COUNTER", "TELLER"), "1");
    int written = 0;
    for (const IniFile &ini : {file("RESET.INI"), file("verwerk.ini"), file("klok.ini")})
        for (const QString &section : ini.sections())
            written += int(ini.keys(section).size());
    EXPECT_EQ(written, clockSettingKeys().size() + 1); // and OTHERKEY
}

TEST_F(ClockSettingsTest, AValueThatDoesNotReadIsNamedTheDefaultUsedAndTheFileKept)
{
    file("RESET.INI").writeString("KLOK", "STARTINGTIME", "abc");
    file("RESET.INI").writeString("KLOK", "HOLIDAYACC", "x");
    file("RESET.INI").writeString("KLOK", "ETETEE", "45");
    file("klok.ini").writeString("COUNTER", "TELLER", "7");
    ClockSettings settings;
    const QStringList warnings = settings.load(folders, formats);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_EQ(warnings[0], "RESET.INI [KLOK] HOLIDAYACC: \"x\" cannot be read; 0 is used.");
    EXPECT_EQ(warnings[1],
              "RESET.INI [KLOK] STARTINGTIME: \"abc\" cannot be read; 08:00:00 is used.");
    EXPECT_EQ(settings.time("STARTINGTIME"), QTime(8, 0));
    EXPECT_EQ(settings.text("ETETEE"), "45");
    EXPECT_EQ(settings.item("TELLER"), 7);

    settings.set("HOLIDAYACC", 2);
    settings.save(folders, formats);
    EXPECT_EQ(file("RESET.INI").readString("KLOK", "STARTINGTIME"), "abc");
    EXPECT_EQ(file("RESET.INI").readString("KLOK", "HOLIDAYACC"), "2");
}

} // namespace
} // namespace velder
