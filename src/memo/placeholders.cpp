#include "Arrange.h"
#include "MemoCommands.h"
#include "platform/Clipboard.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ShellOpen.h"
#include "platform/Sound.h"
// Placeholders until the real implementations land; each owner removes its lines.
void DuplicateMemo(CMemoWnd*) {}
void AppendFromClipboard(CMemoWnd*) {}
void ChangeFrame(CMemoWnd*) {}
void ChangeColors(CMemoWnd*) {}
void ChangeSpacing(CMemoWnd*) {}
void ChangeFont(CMemoWnd*) {}
void DeleteMemo(CMemoWnd*, bool) {}
void CopyToClipboard(CMemoWnd*, bool) {}
void OpenUrl(CMemoWnd*) {}
void RegisterStyle(CMemoWnd*) {}
bool FindUrl(const std::string&, std::string*) { return false; }
void ArrangeMemos(int) {}
