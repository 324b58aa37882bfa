// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoCommands.h"

#include <QDialog>

#include "CColorDlg.h"
#include "CFrameDlg.h"
#include "CMemoWnd.h"
#include "CSpaceDlg.h"
#include "CStyleRegDlg.h"
#include "FontDialog.h"
#include "doc/BusyState.h"
#include "doc/DataFiles.h"
#include "doc/IProgramHost.h"
#include "model/CMemoList.h"
#include "model/CStyleList.h"
#include "model/ModelState.h"
#include "model/Settings.h"
#include "platform/Clipboard.h"
#include "text/Cp932.h"

namespace {
// Runs the note-menu commands that copy a note, exchange its text with the clipboard, or change
// its looks through a dialog. The dialog commands share one path: a CBusyGuard lives until the
// function returns, the dialog starts from the note's values, and only an accepted result is used.
// The four that change the note then redraw or resize it and set g_model.bModified, while
// RegisterStyle writes the style file instead. DialogOwner gives the dialogs their parent, or null
// when there is no program host.
QWidget* DialogOwner()
{
    IProgramHost* host = ProgramHost();
    return host ? host->DialogOwner() : nullptr;
}
} // namespace

void DuplicateMemo(CMemoWnd* wnd)
{
    CMemo copy;
    copy.Copy(wnd->m_memo);
    copy.m_locked = 0;
    // With the original at y 100, 80 high, and a gap of 10, the twin starts at y 190, just below
    // it.
    copy.m_pos.y = wnd->m_memo.m_pos.y + wnd->m_memo.m_size.cy + Settings::MemoGap;
    copy.m_updated = COleDateTime::GetCurrentTime();
    CMemoWnd* twin = new CMemoWnd(&copy);
    twin->ApplyPlacement(false);
    g_model.bModified = 1;
}

void AppendFromClipboard(CMemoWnd* wnd)
{
    // No plain text on the clipboard counts as an empty text.
    std::string clip;
    if (!GetClipboardText(clip))
        clip.clear();
    CMemo& memo = wnd->m_memo;
    // Trimming comes after the join, so an empty clip does not leave the added line break at the
    // end.
    memo.m_text = cp932::TrimRight(memo.m_text + "\r\n" + clip);
    memo.m_updated = COleDateTime::GetCurrentTime();
    wnd->UpdateTimer();
    if (memo.m_autoSize)
        wnd->AutoSize();
    else
        wnd->SetDisplayText();
    // Set before the save: if it fails, the next save or the exit still writes the text.
    g_model.bModified = 1;
    SaveMemoFile();
}

void ChangeFrame(CMemoWnd* wnd)
{
    CBusyGuard busy;
    CFrameDlg dlg(wnd->m_memo.m_frameStyle, wnd->m_memo.GetBackColor(), DialogOwner());
    if (dlg.exec() != QDialog::Accepted)
        return;
    wnd->m_memo.m_frameStyle = dlg.m_frameStyle;
    wnd->RefreshLooks();
    g_model.bModified = 1;
}

void ChangeColors(CMemoWnd* wnd)
{
    CBusyGuard busy;
    CColorDlg dlg(wnd->m_memo.m_textColor, wnd->m_memo.GetBackColor(), DialogOwner());
    if (dlg.exec() != QDialog::Accepted)
        return;
    wnd->m_memo.m_textColor = dlg.m_textColor;
    wnd->m_memo.SetBackColor(dlg.m_backColor);
    wnd->RefreshLooks();
    g_model.bModified = 1;
}

void ChangeFont(CMemoWnd* wnd)
{
    CBusyGuard busy;
    // The font dialog edits this local copy, so a cancel leaves the note's font untouched.
    LOGFONT font = wnd->m_memo.GetLogFont();
    if (!ChooseMemoFont(font, DialogOwner()))
        return;
    wnd->m_memo.SetFont(font);
    wnd->RefreshLooks();
    if (wnd->m_memo.m_autoSize)
        wnd->AutoSize();
    g_model.bModified = 1;
}

void ChangeSpacing(CMemoWnd* wnd)
{
    CBusyGuard busy;
    CSpaceDlg dlg(wnd->m_memo.m_spacing.x, wnd->m_memo.m_spacing.y, DialogOwner());
    if (dlg.exec() != QDialog::Accepted)
        return;
    wnd->m_memo.m_spacing = dlg.m_spacing;
    if (wnd->m_memo.m_autoSize)
        wnd->AutoSize();
    else
        wnd->RefreshLooks();
    g_model.bModified = 1;
}

void RegisterStyle(CMemoWnd* wnd)
{
    CBusyGuard busy;
    CStyleRegDlg dlg(wnd->m_memo.m_autoSize, DialogOwner());
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The auto-size choice comes from the dialog, which merely started from the note's flag. The
    // note file needs no write for this, so bModified stays as it was.
    g_model.styleList.AddStyle(wnd->m_memo, dlg.m_title, dlg.m_autoSize != 0, dlg.m_makeDefault != 0);
    SaveStyleFile();
}

void CopyToClipboard(CMemoWnd* wnd, bool append)
{
    std::string text;
    // Appending reads the old text first, because setting the clipboard replaces it: "a" there and
    // "b" in the note give "a\r\nb". Without old text the result still begins with the line break.
    if (append) {
        std::string old;
        if (GetClipboardText(old))
            text = old;
        text += "\r\n";
    }
    text += wnd->m_memo.GetDisplayText();
    SetClipboardText(text);
}
