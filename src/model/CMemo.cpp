#include "CMemo.h"
void CMemo::Copy(const CMemo& s) { std::string d = m_displayText; *this = s; m_displayText = d; }
void CMemo::SetBackColor(COLORREF c) { m_backColor = c; }
void CMemo::SetFont(const LOGFONT& f) { m_logFont = f; }
const std::string& CMemo::GetDisplayText() { m_displayText = m_text; return m_displayText; }
bool CMemo::NeedsTimer() const { return false; }
