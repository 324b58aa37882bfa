// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhraseFile.h"

#include <sys/stat.h>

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

std::shared_ptr<const std::vector<Phrase>> CachedPhrases(const std::string& path)
{
    struct Stamp {
        bool exists = false;
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = 0;
        timespec mtime {};
        bool operator==(const Stamp& o) const
        {
            return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size
                && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
        }
    };
    static std::string s_path;
    static Stamp s_stamp;
    static std::shared_ptr<const std::vector<Phrase>> s_phrases;

    Stamp now;
    struct stat st { };
    if (::stat(path.c_str(), &st) == 0)
        now = { true, st.st_dev, st.st_ino, st.st_size, st.st_mtim };
    // A file not read whole (special, or failing) is tried again every time.
    if (s_phrases && now.exists && path == s_path && now == s_stamp && S_ISREG(st.st_mode))
        return s_phrases;
    auto phrases = std::make_shared<std::vector<Phrase>>();
    ReadPhraseFile(path, *phrases);
    s_path = path;
    s_stamp = now;
    s_phrases = std::move(phrases);
    return s_phrases;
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
