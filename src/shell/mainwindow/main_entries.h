// The entries of the main window as data.
//
// Every button and menu item is one row: its component name (also its object
// name), its caption, its access rule where it has one, and what it does once
// admitted, the form it opens named by its command (main_commands.h).  Menu
// items that share a button's handler press that button.  The main window lays
// the rows out and runs them; the rules live in access.h.
#pragma once

#include "shell/login/access.h"
#include "shell/mainwindow/main_commands.h"

#include <optional>
#include <span>

namespace velder {

class Prompt;
struct Session;

// One button or menu item: its component name, caption, access rule and what
// it does once admitted.
struct MainEntry {
    enum class Does {
        OpenForm,          // runs its command
        CloseThenOpenForm, // closes the open payroll first
        SelectPayroll,     // closes the open payroll, then shows the open dialog
        Report,            // sets reportKind, then runs its command
        RebuildData,
        ExitProgram,
        ClosePayroll,
        ReportPopup,
        Login,
        Users,
        News,
        Feedback,
        PressButton, // a menu item that shares a button's handler
        Nothing,
    };

    const char *name; // also the object name
    const char *caption;
    Does does;
    std::optional<AccessEntry> rule = std::nullopt;
    int reportKind = 0;                                // Does::Report
    const char *button = nullptr;                      // Does::PressButton
    std::optional<MainCommand> command = std::nullopt; // OpenForm, CloseThenOpenForm, Report
};

struct MainMenu {
    const char *name;
    const char *title;
    bool hidden;
};

struct MainMenuItem {
    const char *menu; // nullptr: an item on the menu bar itself
    MainEntry entry;
    bool hidden = false;
};

std::span<const MainEntry> firstFaceButtons();
// The first-face buttons that stay disabled until the window is first shown.
std::span<const char *const> buttonsEnabledOnFirstShow();
std::span<const MainEntry> secondFaceButtons();
// Present on the second face and never shown; items of hidden menus lead to
// most of them.
std::span<const MainEntry> hiddenButtons();
std::span<const MainMenu> mainMenus();
std::span<const MainMenuItem> mainMenuItems();
// The pop-up of the "Reports" button holds the "Reports" menu and these.
std::span<const MainEntry> reportPopupOnlyItems();

// Whether the entry may run for the logged-in user: a report item sets
// reportKind first; the entry's access rule, where it has one, then decides
// and shows its refusal.
bool entryAdmits(const MainEntry &entry, Session &session);

// The answer of "&Rebuild corrupt data": the outside repair program is not
// here, and the table checker is.
void showRepairToolMissing(Prompt &prompt);

} // namespace velder
