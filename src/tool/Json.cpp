// SPDX-License-Identifier: GPL-3.0-or-later
#include "Json.h"

#include <cstdio>
#include <set>
#include <vector>

#include "ToolText.h"

namespace {

// Deeper nesting than any record needs.
constexpr int kMaxDepth = 256;

// A refusal by the parse callback; the parser does not tell it the place.
struct Refused {
    // The finished message for the user. Throwing it from the callback leaves the parser at once,
    // and ParseJson hands it on unchanged.
    std::string what;
};

// Line and column (in characters) of the byte at pos.
std::string Where(const std::string& text, std::size_t pos)
{
    int line = 1, column = 1;
    for (std::size_t i = 0; i < pos && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // UTF-8 continuation bytes do not count, so あ with its three bytes moves the column by
            // one.
            ++column;
        }
    }
    return ToolText(QT_TRANSLATE_NOOP("Tool", "%1 行 %2 桁目: "), { std::to_string(line), std::to_string(column) });
}

// The library's message without its exception id and place; the faults users meet most are
// put in plainer words (and without raw bytes the terminal cannot show).
std::string Describe(const std::string& message, const std::string& text, std::size_t pos)
{
    // These tests depend on the wording of the library. If a message no longer matches, it still
    // comes out through the general path below, in the library's own words.
    if (message.find("ill-formed UTF-8") != std::string::npos)
        return ToolText(QT_TRANSLATE_NOOP("Tool", "文字列の中に不正な UTF-8 があります"));
    // pos is then the character after the backslash; the range check keeps a position at the end
    // of the text from being read.
    if (message.find("forbidden character after backslash") != std::string::npos && pos < text.size())
        return ToolText(QT_TRANSLATE_NOOP("Tool", "不明なエスケープ \\%1"), { std::string(1, text[pos]) });
    if (message.find("; expected end of input") != std::string::npos)
        return ToolText(QT_TRANSLATE_NOOP("Tool", "JSON の値の終わりの後に余分な文字があります"));
    std::string what = message;
    if (what.compare(0, 1, "[") == 0 && what.find("] ") != std::string::npos)
        what.erase(0, what.find("] ") + 2);
    if (what.compare(0, 15, "parse error at ") == 0 && what.find(": ") != std::string::npos)
        what.erase(0, what.find(": ") + 2);
    return what;
}

// The library reads the integer literal -0 as 0, but a date's days keep their sign: in a
// text already known to be valid JSON, each such literal becomes -0.0.
bool NegativeZerosAsFloats(std::string& text)
{
    // A zero followed by one of these is part of a longer number, so -0.5 and -0e1 are left as
    // they are.
    static const std::string kNumberGoesOn = ".eE0123456789";
    std::string out;
    out.reserve(text.size());
    bool inString = false, found = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        out += c;
        if (inString) {
            // The escaped character is copied together with its backslash; otherwise the quote in
            // \" would seem to end the string and a "-0" later in it would be changed.
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '0'
            && (i + 2 == text.size() || kNumberGoesOn.find(text[i + 2]) == std::string::npos)) {
            // The minus sign is already in out, so this completes "-0.0"; the step of i passes
            // over the old zero.
            out += "0.0";
            ++i;
            found = true;
        }
    }
    // Without a find the text stays untouched, and the false result spares the caller a second
    // parse.
    if (found)
        text = std::move(out);
    return found;
}

void WriteString(std::string& out, const std::string& s)
{
    out += '"';
    for (char ch : s) {
        // As a signed char, a byte of a multi-byte character would be negative and pass the test
        // for control characters below.
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

// Short arrays of numbers stay on one line: positions and sizes read better that way.
bool IsFlatArray(const Json& v)
{
    // Strings count as plain values too, and an empty array passes and is written as "[]".
    for (const Json& item : v) {
        if (item.is_structured())
            return false;
    }
    return true;
}

void Write(std::string& out, const Json& v, int indent);

// Entries one per line, indented one level deeper than the brackets; writeEntry(i) writes entry i.
template <class WriteEntry>
void WriteBlock(std::string& out, char open, char close, std::size_t count, int indent, WriteEntry writeEntry)
{
    out += open;
    // With no entries the brackets close at once, as "{}".
    if (count > 0) {
        out += '\n';
        for (std::size_t i = 0; i < count; ++i) {
            out.append((indent + 1) * 2, ' ');
            writeEntry(i);
            // JSON allows no comma after the last entry.
            out += i + 1 < count ? ",\n" : "\n";
        }
        out.append(indent * 2, ' ');
    }
    out += close;
}

void Write(std::string& out, const Json& v, int indent)
{
    // The library keeps non-negative integer literals as unsigned and negative ones as signed, so
    // each kind is fetched in its own type to cover its full range.
    switch (v.type()) {
    case Json::value_t::boolean:
        out += v.get<bool>() ? "true" : "false";
        break;
    case Json::value_t::number_integer:
        out += std::to_string(v.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        out += std::to_string(v.get<std::uint64_t>());
        break;
    case Json::value_t::number_float: {
        // The longest result, such as -1.7976931348623157e+308, has 24 characters. Whole values
        // lose their point: 3.0 is written as 3 and reads back as an integer, and -0.0 is written
        // as -0, which ParseJson turns into a double again.
        char buf[32];
        // %.17g reads back to the same double; the C locale keeps the decimal point.
        std::snprintf(buf, sizeof buf, "%.17g", v.get<double>());
        out += buf;
        break;
    }
    case Json::value_t::string:
        WriteString(out, v.get_ref<const std::string&>());
        break;
    case Json::value_t::array:
        if (IsFlatArray(v)) {
            out += '[';
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (i)
                    out += ", ";
                Write(out, v[i], indent + 1);
            }
            out += ']';
        } else {
            WriteBlock(out, '[', ']', v.size(), indent, [&](std::size_t i) { Write(out, v[i], indent + 1); });
        }
        break;
    case Json::value_t::object: {
        // WriteBlock counts entries by index, so the iterators are gathered first. They stay valid
        // because v is not changed while it is written.
        std::vector<Json::const_iterator> members;
        for (auto it = v.begin(); it != v.end(); ++it)
            members.push_back(it);
        WriteBlock(out, '{', '}', members.size(), indent, [&](std::size_t i) {
            WriteString(out, members[i].key());
            out += ": ";
            Write(out, members[i].value(), indent + 1);
        });
        break;
    }
    default:
        out += "null";
        break;
    }
}

} // namespace

bool ParseJson(const std::string& text, Json& result, std::string& error)
{
    // The keys seen so far in each open object.
    std::vector<std::set<std::string>> keys;
    const Json::parser_callback_t check = [&keys](int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            // The outermost value starts at depth 0, so 256 levels pass and the next one is
            // refused. The limit also bounds the recursion of Write on a parsed value.
            if (depth >= kMaxDepth)
                throw Refused { ToolText(QT_TRANSLATE_NOOP("Tool", "入れ子が深すぎます")) };
            if (event == Json::parse_event_t::object_start)
                keys.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            keys.pop_back();
            break;
        case Json::parse_event_t::key: {
            const std::string& key = parsed.get_ref<const std::string&>();
            // Each open object has its own set, so a key may appear again in a nested object or in
            // the next element of an array.
            if (!keys.back().insert(key).second)
                throw Refused { ToolText(QT_TRANSLATE_NOOP("Tool", "キー \"%1\" が重複しています"), { key }) };
            break;
        }
        default:
            break;
        }
        // A false result would make the parser drop the value.
        return true;
    };
    try {
        result = Json::parse(text, check);
        // The first parse has to come before this, since the rewrite relies on valid JSON. The
        // second needs no callback: nesting and keys are the same in both texts.
        if (std::string again = text; NegativeZerosAsFloats(again))
            result = Json::parse(again);
        return true;
    } catch (const Refused& r) {
        // The specific handler for parse errors must stand before the general one, which is its
        // base class and would take them without their place.
        error = r.what;
    } catch (const Json::parse_error& e) {
        // The library counts bytes from 1, while Where and Describe take an index from 0.
        const std::size_t pos = e.byte > 0 ? e.byte - 1 : 0;
        error = Where(text, pos) + Describe(e.what(), text, pos);
    } catch (const Json::exception& e) {
        // Errors such as a number too large for a double carry no position. The end of the text is
        // passed so that Describe does not quote a character from it.
        error = Describe(e.what(), text, text.size());
    }
    return false;
}

std::string WriteJson(const Json& value)
{
    std::string out;
    Write(out, value, 0);
    out += '\n';
    return out;
}
