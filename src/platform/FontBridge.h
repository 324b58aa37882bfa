// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include "model/Types.h"

// The stored LOGFONT is the truth; a QFont is built from it for drawing and measuring.
// Negative height = pixel size of the characters; positive = cell height (approximated);
// 0 = the application's default size.
QFont FontFromLogFont(const LOGFONT& lf);

// The description of a font: face in CP932, pixel height as a negative lfHeight, weight,
// italic, underline, strike-out; character set 128 for Japanese faces, 1 (default) otherwise.
LOGFONT LogFontFromFont(const QFont& font);

// The face of a stored font, up to its first NUL; empty when none is set.
QString FaceName(const LOGFONT& lf);
