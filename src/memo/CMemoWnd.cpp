#include "CMemoWnd.h"
#include "model/CMemoList.h"
CMemoWnd::CMemoWnd(const CMemo* memo) { m_memo.Copy(*memo); m_memo.m_owner = this; g_memoList.AddTail(&m_memo); }
CMemoWnd::~CMemoWnd() { g_memoList.Remove(&m_memo); }
void CMemoWnd::ApplyMemo(const CMemo* memo) { m_memo.Copy(*memo); }
void CMemoWnd::UpdateTimer() {}
QRect CMemoWnd::GetTextRect() const { return {}; }
void CMemoWnd::AutoSize() {}
void CMemoWnd::ApplyPlacement(bool) {}
void CMemoWnd::KeepOnScreen() {}
void CMemoWnd::RefreshLooks() {}
void CMemoWnd::Blink(bool) {}
void CMemoWnd::OnCommand(int) {}
void CMemoWnd::OnInitMenuPopup(QMenu*) {}
void CMemoWnd::DestroyMemo() { deleteLater(); }
void RaiseTopmostMemos() {}
