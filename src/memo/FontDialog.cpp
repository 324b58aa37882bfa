#include "FontDialog.h"

#include <QFontDialog>

#include "platform/FontBridge.h"

bool ChooseMemoFont(LOGFONT& font, QWidget* parent)
{
    QFontDialog dialog(FontFromLogFont(font), parent);
    dialog.setWindowTitle(QStringLiteral("ﾌｫﾝﾄの設定"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = LogFontFromFont(dialog.selectedFont());
    return true;
}
