#include "CEditFrame.h"
CEditFrame::CEditFrame(const CMemo* memo, QWidget* parent) : QMainWindow(parent) { m_memo.Copy(*memo); m_pEditMemoWnd = memo->m_owner; }
CEditFrame::~CEditFrame() = default;
bool CEditFrame::SaveMemo() { return false; }
void CEditFrame::OnCommand(int) {}
