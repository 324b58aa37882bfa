#include "Settings.h"
int DelConf = 0, MemoGap = 4, IMEMode = 0, TaskBar = 0, TaskIcon = 0, SortCont = 0, SortNew = 0, SortDel = 0, SortPos = 0;
std::string LogPath;
int Grid = 1, GridSize = 8, GridSort = 0;
std::string FileName0, FileName1, FileName2;
int TimeSignal = 0;
std::string ReserveTime;
std::string Rest, Pass, Today, TimeStump, Calendar;
int g_nHotKeyFlag[4] = {};
int g_nHotKeyVKey[4] = {};
const std::vector<SettingDef>& SettingsTable() { static std::vector<SettingDef> t; return t; }
const SettingDef* FindSetting(const std::string&, const std::string&) { return nullptr; }
void LoadSettings(CSettingsStore&) {}
void SaveSettings(CSettingsStore&) {}
void LoadHotKeys(CSettingsStore&) {}
void SaveHotKeys(CSettingsStore&) {}
void ResetSettings() {}
std::string NormalizeLogPath(const std::string& p) { return p; }
WindowRect LoadWindowRect(CSettingsStore&, const std::string&) { return {}; }
void SaveWindowRect(CSettingsStore&, const std::string&, const WindowRect&) {}
namespace { CSettingsStore* s_store = nullptr; }
CSettingsStore* SettingsStoreInstance() { return s_store; }
void SetSettingsStoreInstance(CSettingsStore* s) { s_store = s; }
MacroTexts CurrentMacroTexts() { return {Rest, Today, Pass}; }
