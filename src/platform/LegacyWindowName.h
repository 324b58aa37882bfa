// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Under a locale whose encoding is not UTF-8 the toolkit writes a window's WM_NAME as the title's
// UTF-8 bytes labelled Latin-1, which taskbars that read only WM_NAME show as mojibake. There the
// windows' WM_NAME is rewritten as COMPOUND_TEXT, which any locale reads. Under UTF-8 the
// toolkit's own is right and nothing is installed.
void InstallLegacyWindowNames();

// The title as ICCCM compound text: ASCII as is, Latin-1 in the right half, Japanese through
// JIS X 0208 and the half-width katakana of JIS X 0201; anything else becomes "?".
QByteArray CompoundTextFromTitle(const QString& title);
