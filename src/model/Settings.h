// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "SettingsStore.h"
#include "text/DateMacros.h"

// Program-wide settings, named after their keys. Strings are CP932; file and folder names
// (LogPath, FileName0..2) are file-system bytes.
// "Common"
namespace Settings {
extern int DelConf;
extern int MemoGap;
extern int IMEMode;
extern int TaskBar;
extern int TaskIcon;
extern int SortCont;
extern int SortNew;
extern int SortDel;
extern int SortPos;
extern std::string LogPath;
extern int Grid;
extern int GridSize;
extern int GridSort;
extern int AllDesktops; // notes on every workspace
// "Alarm"
extern std::string FileName0;
extern std::string FileName1;
extern std::string FileName2;
extern int TimeSignal;
extern std::string ReserveTime;
// "Format"
extern std::string Rest;
extern std::string Pass;
extern std::string Today;
extern std::string TimeStump;
extern std::string Calendar;
// "HotKey": Flag0..3, VKey0..3
extern int HotKeyFlag[4];
extern int HotKeyVKey[4];

} // namespace Settings

// One entry of the settings table.
struct SettingDef {
    const char* section;
    const char* key;
    bool isString;
    int* intVar; // integer settings
    std::string* stringVar; // string settings
    int intDefault;
    const char* stringDefault; // CP932
    int minValue; // integers: the range the options offer
    int maxValue;
    const char* emptyFallback; // strings: replaces an empty stored value (nullptr: none)
    bool clampOnRead; // integers: a stored value outside the range is clamped into it
    bool isFileName; // strings: a file-system name, not CP932 text
    bool zeroOrOne; // integers: stored as 0 or 1 whatever the variable holds
    std::string (*normalize)(const std::string&); // strings: applied on reading and on OK (nullptr: none)
};

// Every key of "Common", "Format" and "Alarm", each section in the order it is written. A new
// setting needs only its entry here and its control in the options form.
const std::vector<SettingDef>& SettingsTable();
const SettingDef* FindSetting(const std::string& section, const std::string& key);

// Reads every key into its variable with defaults, fallbacks and the GridSize clamp.
void LoadSettings(CSettingsStore& store);
// Writes the values back in the table's order, the hotkeys before "Alarm" as the options
// sheet's pages stand. The save functions end with the store's Flush.
void SaveSettings(CSettingsStore& store);
void LoadHotKeys(CSettingsStore& store);
void SaveHotKeys(CSettingsStore& store);
// Resets every variable to the value a fresh store yields (tests).
void ResetSettings();

// LogPath as the options sheet stores it: trailing blanks removed, "/" separators (a backslash
// of an older stored form is read as one), ending in one "/".
std::string NormalizeLogPath(const std::string& path);

struct WindowRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool IsEmpty() const { return right <= left || bottom <= top; }
};
WindowRect LoadWindowRect(CSettingsStore& store, const std::string& section);
// Writes Left, Top, Width, Height of the outer rectangle.
void SaveWindowRect(CSettingsStore& store, const std::string& section, const WindowRect& rect);

// The day-count texts of the Format settings.
MacroTexts CurrentMacroTexts();

// The store the program uses; set by the application at start-up.
CSettingsStore* SettingsStoreInstance();
void SetSettingsStoreInstance(CSettingsStore* store);
