// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class CMemoWnd;
class QString;
class QWidget;

// Makes every note window one accessible object that a screen reader reads: its first line
// as the name, the whole shown text through the text interface. Installed once.
void InstallMemoAccessible();

// True while an assistive tool listens for text changes: only then is a note's whole text made
// on every change (a note draws only the part of it that fits).
bool MemoTextListened();
// A listener that hears every text change told (tests; empty: none).
void SetMemoTextListenerForTesting(std::function<void(QWidget*, const QString&, const QString&)> listener);

// Tells assistive tools that a note's shown text went from before to after (nothing while
// the note is secret).
void NotifyMemoTextChanged(QWidget* memoWnd, const QString& before, const QString& after);
// After the note's secret flag changed: its text appears to them or goes.
void NotifyMemoSecretChanged(CMemoWnd* wnd);
