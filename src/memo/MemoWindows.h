// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CMemo;
class CMemoWnd;

// Which note window shows a record. The record itself knows nothing of windows; a window
// enters its own record when it is made and leaves when it goes.
namespace MemoWindows {
void Link(const CMemo* memo, CMemoWnd* window);
void Unlink(const CMemo* memo);
} // namespace MemoWindows

// The window showing the record, or nullptr (a record not yet shown, a style's prototype).
CMemoWnd* WindowOf(const CMemo* memo);
