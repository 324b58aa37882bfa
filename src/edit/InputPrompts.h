// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The string-table text of a control of the input-support bar: status-bar prompt, then "\n"
// and the tool tip. Empty when the control has none.
QString InputPromptText(int id);
QString InputStatusPrompt(int id);
QString InputToolTip(int id);
