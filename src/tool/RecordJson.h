// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "Json.h"
#include "model/CMemo.h"
#include "model/CMemoStl.h"

// The JSON form of the memo and style files: {"class": ..., "objects": [...]}, fields under
// their record names. Bytes that UTF-8 cannot carry go into an extra "...Hex" key.
inline constexpr const char* kMemoClass = "CMemo";
inline constexpr const char* kStyleClass = "CMemoStl";

Json MemoToJson(const CMemo& memo);
Json StyleToJson(const CMemoStl& style);
Json MemoDocument(const std::vector<CMemo>& memos);
Json StyleDocument(const std::vector<CMemoStl>& styles);

// A document parsed back into records; error names the place and what is wrong.
struct RecordDocument {
    std::string className;
    std::vector<CMemo> memos;
    std::vector<CMemoStl> styles;
};
bool DocumentFromJson(const Json& root, RecordDocument& document, std::string& error);

// Lower-case hex of bytes, and back (false on odd length or a non-hex digit).
std::string ToHex(const std::string& bytes);
bool FromHex(const std::string& hex, std::string& bytes);
