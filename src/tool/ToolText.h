// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <initializer_list>
#include <string>

// A text of the tool (marked with QT_TRANSLATE_NOOP("Tool", ...)) in the user's language, UTF-8,
// with %1, %2 ... filled in.
std::string ToolText(const char* source, std::initializer_list<std::string> args = {});
