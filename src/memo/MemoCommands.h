// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class CMemoWnd;

// Note-menu commands that act on one note.
void DuplicateMemo(CMemoWnd* wnd); // 32775
void AppendFromClipboard(CMemoWnd* wnd); // 32777
void ChangeFrame(CMemoWnd* wnd); // 32778
void ChangeColors(CMemoWnd* wnd); // 32779
void ChangeSpacing(CMemoWnd* wnd); // 32780
void ChangeFont(CMemoWnd* wnd); // 32781
void DeleteMemo(CMemoWnd* wnd, bool toLog); // 32786, 32787
void CopyToClipboard(CMemoWnd* wnd, bool append); // 32788, 32789
void OpenUrl(CMemoWnd* wnd); // 32791
void RegisterStyle(CMemoWnd* wnd); // 32793

// The first "http://" or "ftp://" address in a CP932 text.
bool FindUrl(const std::string& text, std::string* url = nullptr);
