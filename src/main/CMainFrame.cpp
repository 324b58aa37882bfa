#include "CMainFrame.h"
namespace { CMainFrame* s_instance = nullptr; }
CMainFrame::CMainFrame() { s_instance = this; }
CMainFrame::~CMainFrame() { s_instance = nullptr; }
CMainFrame* CMainFrame::Instance() { return s_instance; }
void CMainFrame::EditMemo(CMemo*) {}
void CMainFrame::CreateFromClipboard() {}
void CMainFrame::ShowMemos(int) {}
void CMainFrame::ToggleShowAll() {}
void CMainFrame::FixAllMemos(int) {}
void CMainFrame::ActivateAllMemos() {}
void CMainFrame::SetNewMemoPos(CMemo*) {}
void CMainFrame::ArrangeMemos(int) {}
void CMainFrame::ShowOptions() {}
void CMainFrame::ShowVersion() {}
void CMainFrame::SetSignalTimer() {}
void CMainFrame::OnCommand(int) {}
void CMainFrame::OnInitMenuPopup(QMenu*) {}
void CMainFrame::DestroyWindow() {}
