// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// A text from the core (UTF-8) in the interface language: a marked text as it is, or one the core
// filled from a marked template, translated by that template with the same arguments.
// Anything else comes back unchanged.
QString TranslateCoreText(const std::string& text);
