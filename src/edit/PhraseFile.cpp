#include "PhraseFile.h"

#include "model/DataFile.h"
#include "text/CharRef.h"
#include "text/Cp932.h"
#include "text/Utf8.h"

namespace {

// Files written on today's desktops are UTF-8: with a byte-order mark, or valid UTF-8 that
// is not valid CP932; what CP932 cannot hold is kept as in a note. Anything else is read as
// CP932, as it always was.
std::string PhraseBytesToCp932(const std::string& bytes)
{
    if (bytes.compare(0, 3, "\xef\xbb\xbf") == 0)
        return cp932::FromUtf8Escaped(bytes.substr(3));
    std::string unused;
    if (utf8::IsValid(bytes) && !cp932::ToUtf8(bytes, unused))
        return cp932::FromUtf8Escaped(bytes);
    return bytes;
}

} // namespace

std::vector<Phrase> ParsePhrases(const std::string& raw)
{
    const std::string content = PhraseBytesToCp932(raw);
    std::vector<Phrase> phrases;
    std::size_t start = 0;
    // LF and CR never occur as the second byte of a two-byte character.
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.compare(0, 2, "//") == 0)
            continue;
        const std::size_t p = cp932::Find(line, "<<<");
        if (p == cp932::npos)
            phrases.push_back({ line, line });
        else
            phrases.push_back({ "* " + line.substr(p + 3), line.substr(0, p) });
    }
    return phrases;
}

bool ReadPhraseFile(const std::string& path, std::vector<Phrase>& phrases)
{
    phrases.clear();
    // Never blocks on a FIFO and never reads an endless device.
    std::string content;
    const FileResult r = ReadDataFile(path, content);
    if (!r.ok || r.missing)
        return false;
    phrases = ParsePhrases(content);
    return true;
}

void ExpandLineBreaks(std::string& text)
{
    // The CR LF put in holds no backslash, so the search can go on after it.
    std::size_t p = 0;
    while ((p = cp932::Find(text, "\\n", p)) != cp932::npos) {
        text.replace(p, 2, "\r\n");
        p += 2;
    }
}
