// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdlib>
#include <string>

#include "PhraseFile.h"

// Every phrase is one line: no line break survives in what the list shows or inserts, and
// the line breaks written as backslash-n turn into CR LF only, and nothing grows beyond what
// escaping the characters CP932 cannot hold explains.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    std::size_t bytes = 0;
    for (Phrase& phrase : ParsePhrases(content)) {
        if (phrase.label.empty() || phrase.label.find('\n') != std::string::npos
            || phrase.text.find('\n') != std::string::npos)
            std::abort();
        bytes += phrase.text.size();
        std::string text = phrase.text;
        ExpandLineBreaks(text);
        if (text.size() != phrase.text.size())
            std::abort();
    }
    // A character CP932 cannot hold comes back as a reference, and a typed "&#x" has its "&"
    // escaped: at most six bytes for each byte read ("&" -> "&#x26;").
    if (bytes > 6 * content.size())
        std::abort();
    return 0;
}
