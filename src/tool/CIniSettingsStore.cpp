/*
 * Turns INI text into a map from section and key to the raw value, and undoes the escaping when a
 * value is asked for. Load passes the file's content to Parse, which replaces the whole map;
 * ReadRaw finds and unescapes a value, and the integer and string reads build on it. Those two
 * leave the caller's variable alone when they fail, so it can hold a default beforehand. Writes go
 * into the same map in escaped form, so later reads see them until the next Load or Parse.
 */
#include "CIniSettingsStore.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <unistd.h>

#include "TextEscapes.h"
#include "text/Cp932.h"
#include "text/Utf8.h"

namespace {

// The carriage return is in the set because the file is opened as binary and getline leaves it at
// the end of a CR LF line.
std::string Trim(const std::string& s)
{
    const std::size_t begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    const std::size_t end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// A lone surrogate from an escape is no character.
void AppendEscaped(std::string& out, char32_t cp)
{
    utf8::Append(out, cp >= 0xD800 && cp <= 0xDFFF ? 0xFFFD : cp);
}

// Undoes the writer's escaping: quotes, backslash escapes (\n, \t, \xhhhh, octal), ";" ending
// the value outside quotes. A list (a "," outside quotes) reads as an empty text, as the
// program's store reads it; another serialised type ("@Type(...)") is not a text.
bool Unescape(const std::string& raw, std::string& out)
{
    out.clear();
    bool quoted = false;
    bool list = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < raw.size()) {
            // A backslash that ends the value has nothing to escape and is kept as plain text by
            // the last branch.
            const char e = raw[++i];
            switch (e) {
            case 'a':
                out += '\a';
                break;
            case 'v':
                out += '\v';
                break;
            case '\'':
            case '?':
                out += e;
                break;
            case 'x': {
                char32_t cp = 0;
                int n = 0;
                // At most four digits belong to the escape, so \x30423 is U+3042 followed by the
                // text "3".
                while (i + 1 < raw.size() && n < 4 && HexDigit(raw[i + 1]) >= 0) {
                    cp = cp * 16 + HexDigit(raw[++i]);
                    ++n;
                }
                AppendEscaped(out, cp);
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    char32_t cp = e - '0';
                    // Up to three octal digits: \101 is 1 * 64 + 0 * 8 + 1 = 65, the letter A.
                    for (int n = 1; n < 3 && i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7';
                         ++n)
                        cp = cp * 8 + (raw[++i] - '0');
                    AppendEscaped(out, cp);
                } else if (const char c = EscapedChar(e)) {
                    out += c;
                }
                // Any other escaped character is dropped, as the writer's reader does.
                break;
            }
        } else if (!quoted && c == ';') {
            break;
        } else if (!quoted && c == ',') {
            // The scan goes on, and the text gathered is dropped after the loop.
            list = true;
        } else {
            out += c;
        }
    }
    if (list) {
        out.clear();
    } else if (out.rfind("@@", 0) == 0) {
        // A text that really starts with "@" is stored with it doubled, so "@@a" reads as "@a".
        // This test comes before the one for "@" alone, which would refuse it.
        out.erase(0, 1);
    } else if (out.rfind("@String(", 0) == 0 && out.back() == ')') {
        // 8 is the length of "@String(" and 9 adds the closing bracket: "@String(ab)" has 11
        // characters, and 2 are kept from position 8.
        out = out.substr(8, out.size() - 9);
    } else if (!out.empty() && out[0] == '@') {
        return false; // another serialised type
    }
    return true;
}

} // namespace

std::string CIniSettingsStore::DefaultPath()
{
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            // With HOME unset or empty the user database gives the directory; without an entry
            // there the path starts at "/.config".
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : "";
        }
        base = std::string(home) + "/.config";
    }
    return base + "/Orven/Fusenpad97.ini";
}

bool CIniSettingsStore::Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        m_values.clear();
        // The path exists but could not be opened: that is the failure. The old values are gone in
        // both cases.
        return access(path.c_str(), F_OK) != 0;
    }
    std::ostringstream content;
    content << in.rdbuf();
    // Copying an empty file sets the fail bit of content, not of in, so such a file goes on to
    // Parse and gives an empty store.
    if (in.bad())
        return false;
    Parse(content.str());
    return true;
}

void CIniSettingsStore::Parse(const std::string& text)
{
    m_values.clear();
    std::string section;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = Trim(line);
        // Comments are recognised here at the start of a line; a later ";" is left to Unescape,
        // which knows whether it stands inside quotes.
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            const std::size_t close = line.find(']');
            // Without a closing bracket the rest of the line is the name. Keys before the first
            // header belong to the section "".
            section = close == std::string::npos ? line.substr(1) : line.substr(1, close - 1);
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        // The first "=" splits the line, so the value may contain more of them. A repeated key
        // keeps its last value.
        m_values[{ section, Trim(line.substr(0, eq)) }] = Trim(line.substr(eq + 1));
    }
}

bool CIniSettingsStore::ReadRaw(const std::string& section, const std::string& key, std::string& utf8) const
{
    const auto it = m_values.find({ section, key });
    return it != m_values.end() && Unescape(it->second, utf8);
}

bool CIniSettingsStore::ReadInt(const std::string& section, const std::string& key, int& value)
{
    std::string text;
    if (!ReadRaw(section, key, text))
        return false;
    text = Trim(text);
    int parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text has to be the number: "12px" stops early and "+5" is not accepted by
    // from_chars. A number too large for int sets ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}

bool CIniSettingsStore::ReadString(const std::string& section, const std::string& key, std::string& value)
{
    std::string utf8;
    if (!ReadRaw(section, key, utf8))
        return false;
    value = cp932::FromUtf8(utf8);
    return true;
}

void CIniSettingsStore::WriteInt(const std::string& section, const std::string& key, int value)
{
    m_values[{ section, key }] = std::to_string(value);
}

void CIniSettingsStore::WriteString(
    const std::string& section, const std::string& key, const std::string& value)
{
    // Kept quoted and escaped so that ReadString gives the same text back.
    const std::string utf8 = cp932::ToUtf8Lossy(value);
    // The extra "@" doubles a leading one, which Unescape takes off again. The quotes keep ";",
    // "," and outer blanks as part of the text.
    std::string raw = utf8.rfind('@', 0) == 0 ? "\"@" : "\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\')
            raw += '\\';
        raw += c;
    }
    m_values[{ section, key }] = raw + "\"";
}
