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
void PlayWave(const std::string&) {}
bool ClipboardHasText() { return false; }
bool GetClipboardText(std::string&) { return false; }
void SetClipboardText(const std::string&) {}
MessageBox::Answer MessageBox::Show(const QString&, Icon, Buttons) { return AnswerOk; }
void MessageBox::setNextAnswer(Answer) {}
QString MessageBox::lastText() { return {}; }
QString FileDialog::getOpenFileName(const QString&, const QString&, const QString&) { return {}; }
void FileDialog::setNextFileName(const QString&) {}
bool ShellOpen(const QString&) { return false; }
