// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Types.h"

class QWidget;

// "ﾌｫﾝﾄの設定": the font chooser, started on the given description; on OK the description
// is replaced by the chosen font's and true is returned. It offers no colour.
bool ChooseMemoFont(LOGFONT& font, QWidget* parent);
