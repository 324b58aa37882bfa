// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <algorithm>
#include <climits>

#include "text/DateFormat.h"

// Moves the program's settings between these global variables and a store, driven by one table
// whose rows give each key's variable, default and reading rules. LoadSettings and SaveSettings
// walk that table; hotkeys and window rectangles have their own functions. The variables start
// with the defaults of an empty store, so a save made before the first load would write those
// defaults over the stored values.
int Settings::DelConf, Settings::MemoGap, Settings::IMEMode, Settings::TaskBar, Settings::TaskIcon,
    Settings::SortCont, Settings::SortNew, Settings::SortDel, Settings::SortPos;
std::string Settings::LogPath;
int Settings::Grid, Settings::GridSize, Settings::GridSort;
int Settings::AllDesktops;
std::string Settings::FileName0, Settings::FileName1, Settings::FileName2;
int Settings::TimeSignal;
std::string Settings::ReserveTime;
std::string Settings::Rest, Settings::Pass, Settings::Today, Settings::TimeStump, Settings::Calendar;
int Settings::HotKeyFlag[4];
int Settings::HotKeyVKey[4];

namespace {

const char kCommon[] = "Common";
const char kAlarm[] = "Alarm";
const char kFormat[] = "Format";
const char kHotKey[] = "HotKey";

// CP932 bytes of "あと@日", "@日経過" and "当日".
const char kRestDefault[] = "\x82\xa0\x82\xc6\x40\x93\xfa";
const char kPassDefault[] = "\x40\x93\xfa\x8c\x6f\x89\xdf";
const char kTodayDefault[] = "\x93\x96\x93\xfa";

// The range takes effect on reading only when clamp is set. A stored 50 loads as 50 for MemoGap,
// but as 15 for GridSize.
SettingDef Int(const char* section, const char* key, int* var, int def, int lo, int hi, bool clamp = false)
{
    // The values are positional and must follow the field order of SettingDef, here and in the
    // helpers below. The variable pointer of the other type stays null.
    return { section, key, false, var, nullptr, def, nullptr, lo, hi, nullptr, clamp, false, false, nullptr };
}

// A check box's value that is written as 0 or 1.
SettingDef Bool01(const char* section, const char* key, int* var, int def)
{
    return { section, key, false, var, nullptr, def, nullptr, 0, 1, nullptr, false, false, true, nullptr };
}

SettingDef Str(
    const char* section, const char* key, std::string* var, const char* def, const char* fallback = nullptr)
{
    return { section, key, true, nullptr, var, 0, def, 0, 0, fallback, false, false, false, nullptr };
}

// A file name is also marked as a string, so it shares the string branch of LoadSettings and
// differs only in the store call used.
SettingDef FileName(const char* section, const char* key, std::string* var,
    std::string (*normalize)(const std::string&) = nullptr)
{
    return { section, key, true, nullptr, var, 0, "", 0, 0, nullptr, false, true, false, normalize };
}

void WriteSetting(CSettingsStore& store, const SettingDef& def)
{
    // The variable itself is changed too, not just the stored value: 5 becomes 1 in both.
    if (def.zeroOrOne)
        *def.intVar = *def.intVar ? 1 : 0;
    // This test must come before isString, which is true for file names as well; otherwise they
    // would be written as CP932 text.
    if (def.isFileName)
        store.WriteFileName(def.section, def.key, *def.stringVar);
    else if (def.isString)
        store.WriteString(def.section, def.key, *def.stringVar);
    else
        store.WriteInt(def.section, def.key, *def.intVar);
}

void WriteHotKeys(CSettingsStore& store)
{
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        store.WriteInt(kHotKey, "Flag" + n, Settings::HotKeyFlag[i]);
        store.WriteInt(kHotKey, "VKey" + n, Settings::HotKeyVKey[i]);
    }
}

bool IsBlank(char c)
{
    // The fixed list does not depend on the locale, and a byte above 0x7F is never taken for a
    // blank.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Not owned: the setter only stores the pointer, so the object must outlive its use. Null until
// the setter is called.
CSettingsStore* s_store = nullptr;

} // namespace

const std::vector<SettingDef>& SettingsTable()
{
    // Built on the first call, which lets ResetSettings use it while globals are still being
    // initialised. The order of the rows is the order of writing, and SaveSettings places the
    // hotkeys before the first "Alarm" row.
    static const std::vector<SettingDef> table = {
        Int(kCommon, "Grid", &Settings::Grid, 1, 0, 1),
        // The grid spacing divides positions: a value outside its range must not reach the windows.
        Int(kCommon, "GridSize", &Settings::GridSize, 8, 5, 15, true),
        Int(kCommon, "GridSort", &Settings::GridSort, 0, 0, 1),
        Int(kCommon, "MemoGap", &Settings::MemoGap, 4, 0, 10),
        Int(kCommon, "SortNew", &Settings::SortNew, 0, 0, 1),
        Int(kCommon, "SortDel", &Settings::SortDel, 0, 0, 1),
        Int(kCommon, "SortCont", &Settings::SortCont, 0, 0, 1),
        Bool01(kCommon, "SortPos", &Settings::SortPos, 0),
        Int(kCommon, "TaskIcon", &Settings::TaskIcon, 0, 0, 3),
        Int(kCommon, "TaskBar", &Settings::TaskBar, 0, 0, 1),
        Int(kCommon, "IMEMode", &Settings::IMEMode, 0, 0, 1),
        Int(kCommon, "DelConf", &Settings::DelConf, 0, 0, 1),
        // An older stored form ends in a backslash: shown and used with "/".
        FileName(kCommon, "LogPath", &Settings::LogPath, NormalizeLogPath),
        Int(kCommon, "AllDesktops", &Settings::AllDesktops, 1, 0, 1),
        Str(kFormat, "Rest", &Settings::Rest, kRestDefault),
        Str(kFormat, "Today", &Settings::Today, kTodayDefault),
        Str(kFormat, "Pass", &Settings::Pass, kPassDefault),
        Str(kFormat, "TimeStump", &Settings::TimeStump, "", kTimeStampFormat),
        Str(kFormat, "Calendar", &Settings::Calendar, "", kCalendarFormat),
        Int(kAlarm, "TimeSignal", &Settings::TimeSignal, 0, 0, 1),
        Str(kAlarm, "ReserveTime", &Settings::ReserveTime, ""),
        FileName(kAlarm, "FileName0", &Settings::FileName0),
        FileName(kAlarm, "FileName1", &Settings::FileName1),
        FileName(kAlarm, "FileName2", &Settings::FileName2),
    };
    return table;
}

// The comparison is exact and case-sensitive. Hotkeys have no row in the table, so looking one up
// gives nullptr.
const SettingDef* FindSetting(const std::string& section, const std::string& key)
{
    for (const SettingDef& def : SettingsTable()) {
        if (section == def.section && key == def.key)
            return &def;
    }
    return nullptr;
}

void LoadSettings(CSettingsStore& store)
{
    for (const SettingDef& def : SettingsTable()) {
        if (def.isString) {
            std::string value;
            const bool read = def.isFileName ? store.ReadFileName(def.section, def.key, value)
                                             : store.ReadString(def.section, def.key, value);
            // The default stands in only for a failed read. An empty "Rest" that was stored stays
            // empty, since it has no fallback.
            if (!read)
                value = def.stringDefault;
            // Runs after the default, so it covers both cases: a missing "TimeStump" gets the
            // default "" and then the fallback, just like one stored empty.
            if (value.empty() && def.emptyFallback)
                value = def.emptyFallback;
            // Last, so that the variable holds the normalised form wherever the value came from.
            if (def.normalize)
                value = def.normalize(value);
            *def.stringVar = value;
        } else {
            int value = 0;
            if (!store.ReadInt(def.section, def.key, value))
                value = def.intDefault;
            // For GridSize, a stored 0 becomes 5 and 50 becomes 15.
            if (def.clampOnRead)
                value = std::clamp(value, def.minValue, def.maxValue);
            *def.intVar = value;
        }
    }
}

void SaveSettings(CSettingsStore& store)
{
    bool hotKeysWritten = false;
    for (const SettingDef& def : SettingsTable()) {
        // The std::string makes this compare text; two const char pointers would compare
        // addresses. The flag keeps later "Alarm" rows from writing the hotkeys again.
        if (!hotKeysWritten && std::string(def.section) == kAlarm) {
            WriteHotKeys(store);
            hotKeysWritten = true;
        }
        WriteSetting(store, def);
    }
    // Covers a table without an "Alarm" row, so that the hotkeys are not lost.
    if (!hotKeysWritten)
        WriteHotKeys(store);
    store.Flush();
}

// A key that is missing or cannot be read as an integer gives 0. Values are not checked against a
// range.
void LoadHotKeys(CSettingsStore& store)
{
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        if (!store.ReadInt(kHotKey, "Flag" + n, Settings::HotKeyFlag[i]))
            Settings::HotKeyFlag[i] = 0;
        if (!store.ReadInt(kHotKey, "VKey" + n, Settings::HotKeyVKey[i]))
            Settings::HotKeyVKey[i] = 0;
    }
}

void SaveHotKeys(CSettingsStore& store)
{
    WriteHotKeys(store);
    store.Flush();
}

// An empty store fails each read, so the values pass through the same defaults and fallbacks as a
// real load. This also runs during static initialisation, which goes from top to bottom within a
// file: the call below must stay after the definitions of the variables.
void ResetSettings()
{
    CMemorySettingsStore empty;
    LoadSettings(empty);
    LoadHotKeys(empty);
}

namespace {
// The variables hold their defaults until the settings are read.
const bool s_initialised = (ResetSettings(), true);
} // namespace

std::string NormalizeLogPath(const std::string& path)
{
    std::string result = path;
    // Blanks go first, or the separator would be added after them: "memo\log " becomes
    // "memo/log/".
    while (!result.empty() && IsBlank(result.back()))
        result.pop_back();
    // File-system bytes: 0x5C is never part of a multi-byte character here.
    std::replace(result.begin(), result.end(), '\\', '/');
    // An empty path stays empty; adding the separator would turn it into the root folder.
    if (!result.empty() && result.back() != '/')
        result += '/';
    return result;
}

WindowRect LoadWindowRect(CSettingsStore& store, const std::string& section)
{
    int left = 0, top = 0, width = 0, height = 0;
    if (!store.ReadInt(section, "Left", left))
        left = 0;
    if (!store.ReadInt(section, "Top", top))
        top = 0;
    if (!store.ReadInt(section, "Width", width))
        width = 0;
    if (!store.ReadInt(section, "Height", height))
        height = 0;
    // Stored values come from a file the user may edit: keep the sums inside int.
    auto add = [](int a, int b) {
        // Added as long long and then limited: a left of INT_MAX with a width of 10 gives INT_MAX,
        // where an int sum would overflow.
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
    };
    // With nothing stored, all four edges are 0 and IsEmpty() is true, which tells the caller that
    // there is no saved place.
    return { left, top, add(left, width), add(top, height) };
}

// Stores the size, not the far edges: left 10 and right 110 are written as Left 10 and Width 100,
// and LoadWindowRect adds them up again.
void SaveWindowRect(CSettingsStore& store, const std::string& section, const WindowRect& rect)
{
    store.WriteInt(section, "Left", rect.left);
    store.WriteInt(section, "Top", rect.top);
    store.WriteInt(section, "Width", rect.right - rect.left);
    store.WriteInt(section, "Height", rect.bottom - rect.top);
    store.Flush();
}

CSettingsStore* SettingsStoreInstance()
{
    return s_store;
}
void SetSettingsStoreInstance(CSettingsStore* store)
{
    s_store = store;
}

// Reads the variables at the time of the call, so a text obtained before a settings change may be
// out of date. The order must match the fields of MacroTexts.
MacroTexts CurrentMacroTexts()
{
    return { Settings::Rest, Settings::Today, Settings::Pass };
}
