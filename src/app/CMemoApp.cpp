#include "CMemoApp.h"
std::string g_startDir;
int g_bBusy = 0;
std::string DataFilePath(const std::string& name) { return g_startDir + "/" + name; }
bool CMemoApp::InitInstance() { return false; }
int CMemoApp::ExitInstance() { return 0; }
bool SaveMemoFile() { return true; }
bool SaveStyleFile() { return true; }
