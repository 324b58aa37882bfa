// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Objects keep their key order, so a dump lists the fields in the order of the record.
using Json = nlohmann::ordered_json;

// Parses one JSON text (RFC 8259); a duplicate key and nesting deeper than any record needs
// are refused as well. On failure returns false and sets error to "line L, column C: what"
// (the place is left out where the parser does not know it).
bool ParseJson(const std::string& text, Json& result, std::string& error);

// Indented output with a final newline: arrays of plain values on one line, doubles with 17
// significant digits, non-ASCII written as UTF-8.
std::string WriteJson(const Json& value);
