// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Marks a text of the core that the windows show. The core has no Qt: the translation tools
// read this as QT_TRANSLATE_NOOP, and the windows translate the text where they show it.
#define CORE_TRANSLATE_NOOP(context, text) text

// The marked template with %1, %2 ... replaced by args, in one pass (an argument's own "%1"
// stays as it is). Every template filled is remembered, so that a window can find the
// template a filled text came from and translate it.
std::string FillCoreText(const char* templ, std::initializer_list<std::string> args);

// The templates filled so far, each once.
std::vector<std::string> FilledCoreTemplates();
