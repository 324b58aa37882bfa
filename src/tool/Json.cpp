#include "Json.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "TextEscapes.h"
#include "text/Utf8.h"

namespace {

// Deeper nesting than any record needs; keeps the recursive parser off the stack limit.
constexpr int kMaxDepth = 256;

// Length of the UTF-8 sequence at s[i], or 0 when it is not well formed.
std::size_t Utf8SequenceLength(const std::string& s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80)
        return 1;
    std::size_t n;
    std::uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

class Parser {
public:
    explicit Parser(const std::string& text)
        : m_s(text)
    {
    }

    bool Run(JsonValue& result, std::string& error)
    {
        // A byte order mark some editors put first carries no content.
        if (m_s.compare(0, 3, "\xEF\xBB\xBF") == 0)
            m_pos = 3;
        SkipBlanks();
        if (!ParseValue(result, 0)) {
            error = Where() + m_error;
            return false;
        }
        SkipBlanks();
        if (m_pos != m_s.size()) {
            error = Where() + "unexpected text after the end of the JSON value";
            return false;
        }
        return true;
    }

private:
    bool Fail(const std::string& what)
    {
        if (m_error.empty())
            m_error = what;
        return false;
    }

    std::string Where() const
    {
        int line = 1, column = 1;
        for (std::size_t i = 0; i < m_pos && i < m_s.size(); ++i) {
            if (m_s[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(m_s[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
    }

    bool AtEnd() const { return m_pos >= m_s.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_s[m_pos]; }

    void SkipBlanks()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++m_pos;
    }

    bool ParseValue(JsonValue& out, int depth)
    {
        if (AtEnd())
            return Fail("unexpected end of the text, a value was expected");
        switch (Peek()) {
        case '{':
            return ParseObject(out, depth);
        case '[':
            return ParseArray(out, depth);
        case '"': {
            std::string s;
            if (!ParseString(s))
                return false;
            out = JsonValue::String(std::move(s));
            return true;
        }
        case 't':
            return ParseLiteral("true", JsonValue::Bool(true), out);
        case 'f':
            return ParseLiteral("false", JsonValue::Bool(false), out);
        case 'n':
            return ParseLiteral("null", JsonValue(), out);
        default:
            if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9'))
                return ParseNumber(out);
            return Fail(std::string("unexpected character '") + Peek() + "', a value was expected");
        }
    }

    bool ParseLiteral(const char* word, JsonValue value, JsonValue& out)
    {
        const std::string w = word;
        if (m_s.compare(m_pos, w.size(), w) != 0)
            return Fail("unknown word, a value was expected");
        m_pos += w.size();
        out = std::move(value);
        return true;
    }

    bool Digits()
    {
        const std::size_t start = m_pos;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9')
            ++m_pos;
        return m_pos > start;
    }

    bool ParseNumber(JsonValue& out)
    {
        const std::size_t start = m_pos;
        if (Peek() == '-')
            ++m_pos;
        if (Peek() == '0') {
            ++m_pos;
            if (Peek() >= '0' && Peek() <= '9')
                return Fail("a number must not start with 0");
        } else if (!Digits()) {
            return Fail("digits expected in a number");
        }
        if (Peek() == '.') {
            ++m_pos;
            if (!Digits())
                return Fail("digits expected after the decimal point");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_pos;
            if (Peek() == '+' || Peek() == '-')
                ++m_pos;
            if (!Digits())
                return Fail("digits expected in the exponent");
        }
        // Keep the source text: the reader of a field decides how to convert it.
        out = JsonValue::Number(m_s.substr(start, m_pos - start));
        return true;
    }

    bool Hex4(std::uint32_t& value)
    {
        if (m_pos + 4 > m_s.size())
            return Fail("four hex digits expected after \\u");
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(m_s[m_pos++]);
            if (digit < 0)
                return Fail("four hex digits expected after \\u");
            value = (value << 4) | static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    bool ParseString(std::string& out)
    {
        ++m_pos; // opening quote
        while (true) {
            if (AtEnd())
                return Fail("unterminated string");
            const unsigned char c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++m_pos;
                return true;
            }
            if (c < 0x20)
                return Fail("control character in a string (write it as an escape)");
            if (c == '\\') {
                ++m_pos;
                if (AtEnd())
                    return Fail("unterminated string");
                const char e = m_s[m_pos++];
                switch (e) {
                case '/':
                    out += e;
                    break;
                case 'u': {
                    std::uint32_t cp;
                    if (!Hex4(cp))
                        return false;
                    if (cp >= 0xDC00 && cp <= 0xDFFF)
                        return Fail("lone low surrogate in \\u escape");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        std::uint32_t low;
                        if (m_s.compare(m_pos, 2, "\\u") != 0)
                            return Fail("high surrogate without its low surrogate");
                        m_pos += 2;
                        if (!Hex4(low))
                            return false;
                        if (low < 0xDC00 || low > 0xDFFF)
                            return Fail("high surrogate without its low surrogate");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    utf8::Append(out, cp);
                    break;
                }
                default:
                    if (const char c = EscapedChar(e)) {
                        out += c;
                        break;
                    }
                    --m_pos;
                    return Fail(std::string("unknown escape \\") + e);
                }
                continue;
            }
            const std::size_t n = Utf8SequenceLength(m_s, m_pos);
            if (n == 0)
                return Fail("invalid UTF-8 in a string");
            out.append(m_s, m_pos, n);
            m_pos += n;
        }
    }

    // The items of an array or the members of an object, from the opening bracket through
    // close; parseItem reads one item.
    template <class ParseItem> bool ParseList(char close, int depth, ParseItem parseItem)
    {
        if (depth >= kMaxDepth)
            return Fail("nested too deeply");
        ++m_pos;
        SkipBlanks();
        if (Peek() == close) {
            ++m_pos;
            return true;
        }
        while (true) {
            SkipBlanks();
            if (!parseItem())
                return false;
            SkipBlanks();
            if (Peek() == ',') {
                ++m_pos;
                continue;
            }
            if (Peek() == close) {
                ++m_pos;
                return true;
            }
            const std::string expected = std::string("',' or '") + close + "' expected";
            return Fail(AtEnd() ? "unexpected end of the text, " + expected : expected);
        }
    }

    bool ParseArray(JsonValue& out, int depth)
    {
        out = JsonValue::Array();
        return ParseList(']', depth, [&] {
            JsonValue item;
            if (!ParseValue(item, depth + 1))
                return false;
            out.Append(std::move(item));
            return true;
        });
    }

    bool ParseObject(JsonValue& out, int depth)
    {
        out = JsonValue::Object();
        std::set<std::string> keys;
        return ParseList('}', depth, [&] {
            if (Peek() != '"')
                return Fail(AtEnd() ? "unexpected end of the text, a key was expected"
                                    : "a key in quotes was expected");
            const std::size_t keyPos = m_pos;
            std::string key;
            if (!ParseString(key))
                return false;
            if (!keys.insert(key).second) {
                m_pos = keyPos;
                return Fail("duplicate key \"" + key + "\"");
            }
            SkipBlanks();
            if (Peek() != ':')
                return Fail("':' expected after the key \"" + key + "\"");
            ++m_pos;
            SkipBlanks();
            JsonValue value;
            if (!ParseValue(value, depth + 1))
                return false;
            out.AddMember(std::move(key), std::move(value));
            return true;
        });
    }

    const std::string& m_s;
    std::size_t m_pos = 0;
    std::string m_error;
};

void WriteString(std::string& out, const std::string& s)
{
    out += '"';
    for (char ch : s) {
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
bool IsFlatArray(const JsonValue& v)
{
    for (const JsonValue& item : v.Items()) {
        if (item.type() == JsonValue::Type::Array || item.type() == JsonValue::Type::Object)
            return false;
    }
    return true;
}

void Write(std::string& out, const JsonValue& v, int indent);

// Entries one per line, indented one level deeper than the brackets; writeEntry(i) writes entry i.
template <class WriteEntry>
void WriteBlock(std::string& out, char open, char close, std::size_t count, int indent, WriteEntry writeEntry)
{
    out += open;
    if (count > 0) {
        out += '\n';
        for (std::size_t i = 0; i < count; ++i) {
            out.append((indent + 1) * 2, ' ');
            writeEntry(i);
            out += i + 1 < count ? ",\n" : "\n";
        }
        out.append(indent * 2, ' ');
    }
    out += close;
}

void Write(std::string& out, const JsonValue& v, int indent)
{
    switch (v.type()) {
    case JsonValue::Type::Null:
        out += "null";
        break;
    case JsonValue::Type::Bool:
        out += v.AsBool() ? "true" : "false";
        break;
    case JsonValue::Type::Number:
        out += v.NumberText();
        break;
    case JsonValue::Type::String:
        WriteString(out, v.AsString());
        break;
    case JsonValue::Type::Array:
        if (IsFlatArray(v)) {
            out += '[';
            for (std::size_t i = 0; i < v.Items().size(); ++i) {
                if (i)
                    out += ", ";
                Write(out, v.Items()[i], indent + 1);
            }
            out += ']';
        } else {
            WriteBlock(out, '[', ']', v.Items().size(), indent,
                [&](std::size_t i) { Write(out, v.Items()[i], indent + 1); });
        }
        break;
    case JsonValue::Type::Object:
        WriteBlock(out, '{', '}', v.Members().size(), indent, [&](std::size_t i) {
            WriteString(out, v.Members()[i].first);
            out += ": ";
            Write(out, v.Members()[i].second, indent + 1);
        });
        break;
    }
}

} // namespace

JsonValue::JsonValue(Type type, std::string text)
    : m_type(type)
    , m_text(std::move(text))
{
}

JsonValue JsonValue::Bool(bool value)
{
    JsonValue v(Type::Bool);
    v.m_bool = value;
    return v;
}

JsonValue JsonValue::Integer(std::int64_t value)
{
    return Number(std::to_string(value));
}

JsonValue JsonValue::Double(double value)
{
    char buf[32];
    // %.17g reads back to the same double; the C locale keeps the decimal point.
    std::snprintf(buf, sizeof buf, "%.17g", std::isfinite(value) ? value : 0.0);
    return Number(buf);
}

JsonValue JsonValue::Number(std::string text)
{
    return JsonValue(Type::Number, std::move(text));
}

JsonValue JsonValue::String(std::string utf8)
{
    return JsonValue(Type::String, std::move(utf8));
}

JsonValue JsonValue::Array()
{
    return JsonValue(Type::Array);
}

JsonValue JsonValue::Object()
{
    return JsonValue(Type::Object);
}

void JsonValue::AddMember(std::string key, JsonValue value)
{
    m_members.emplace_back(std::move(key), std::move(value));
}

void JsonValue::Append(JsonValue value)
{
    m_items.push_back(std::move(value));
}

JsonValue& JsonValue::Set(const std::string& key, JsonValue value)
{
    for (auto& member : m_members) {
        if (member.first == key) {
            member.second = std::move(value);
            return member.second;
        }
    }
    m_members.emplace_back(key, std::move(value));
    return m_members.back().second;
}

const JsonValue* JsonValue::Find(const std::string& key) const
{
    for (const auto& member : m_members) {
        if (member.first == key)
            return &member.second;
    }
    return nullptr;
}

bool ParseJson(const std::string& text, JsonValue& result, std::string& error)
{
    Parser parser(text);
    return parser.Run(result, error);
}

std::string WriteJson(const JsonValue& value)
{
    std::string out;
    Write(out, value, 0);
    out += '\n';
    return out;
}

bool IsValidUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8SequenceLength(text, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}
