// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontDialog.h"

#include <QCoreApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <cstring>

#include "platform/FontBridge.h"

bool ChooseMemoFont(LOGFONT& font, QWidget* parent)
{
    // The dialog lists installed families in points: start it on the family a stored classic
    // face resolves to, at the size the note really shows, or it opens on its own default.
    const QFont stored = FontFromLogFont(font);
    const QFontInfo shown(stored);
    QFont start = stored;
    start.setFamily(shown.family());
    start.setPointSizeF(shown.pointSizeF());
    QFontDialog dialog(start, parent);
    dialog.setWindowTitle(QCoreApplication::translate("FontDialog", "ﾌｫﾝﾄの設定"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QFont chosen = dialog.selectedFont();
    LOGFONT result = LogFontFromFont(chosen);
    // What the user left alone keeps its stored form: the face name (which may be a
    // substituted one) and the height (which may be a cell height).
    if (font.lfFaceName[0] != 0 && QFontInfo(chosen).family() == shown.family()) {
        std::memcpy(result.lfFaceName, font.lfFaceName, sizeof result.lfFaceName);
        result.lfCharSet = font.lfCharSet;
    }
    if (qFuzzyCompare(chosen.pointSizeF(), start.pointSizeF()))
        result.lfHeight = font.lfHeight;
    font = result;
    return true;
}
