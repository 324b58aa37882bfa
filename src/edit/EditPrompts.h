// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The string-table text of a command or control of the edit window: the status-bar prompt
// before "\n", the tool tip after it. Empty when the id has none.
QString EditPromptText(int id);
QString EditStatusPrompt(int id);
QString EditToolTip(int id);

// The two halves of a string-table text: before "\n" the prompt, after it the tool tip.
QString StatusPromptPart(const QString& text);
QString ToolTipPart(const QString& text);

// The message pane's text when no prompt is shown.
QString EditIdleText();
