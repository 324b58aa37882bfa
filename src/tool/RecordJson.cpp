#include "RecordJson.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <set>

#include "TextEscapes.h"
#include "text/Cp932.h"

namespace {

// True when the CP932 bytes come back unchanged from UTF-8.
bool SurvivesUtf8(const std::string& cp932Bytes, std::string& utf8)
{
    return cp932::ToUtf8(cp932Bytes, utf8) && cp932::FromUtf8(utf8) == cp932Bytes;
}

void PutText(JsonValue& object, const std::string& key, const std::string& cp932Bytes)
{
    std::string utf8;
    if (SurvivesUtf8(cp932Bytes, utf8)) {
        object.Set(key, JsonValue::String(utf8));
    } else {
        object.Set(key, JsonValue::String(cp932::ToUtf8Lossy(cp932Bytes)));
        object.Set(key + "Hex", JsonValue::String(ToHex(cp932Bytes)));
    }
}

JsonValue Pair(std::int32_t a, std::int32_t b)
{
    JsonValue array = JsonValue::Array();
    array.Append(JsonValue::Integer(a));
    array.Append(JsonValue::Integer(b));
    return array;
}

JsonValue DateToJson(const COleDateTime& value)
{
    JsonValue object = JsonValue::Object();
    object.Set("status", JsonValue::Integer(value.m_status));
    if (std::isfinite(value.m_dt)) {
        object.Set("days", JsonValue::Double(value.m_dt));
    } else {
        // JSON has no NaN or infinity; the stored bytes keep the exact value.
        std::string bytes(sizeof value.m_dt, '\0');
        std::memcpy(bytes.data(), &value.m_dt, sizeof value.m_dt);
        object.Set("days", JsonValue());
        object.Set("daysHex", JsonValue::String(ToHex(bytes)));
    }
    return object;
}

JsonValue LogFontToJson(const LOGFONT& font)
{
    JsonValue object = JsonValue::Object();
    object.Set("height", JsonValue::Integer(font.lfHeight));
    object.Set("width", JsonValue::Integer(font.lfWidth));
    object.Set("escapement", JsonValue::Integer(font.lfEscapement));
    object.Set("orientation", JsonValue::Integer(font.lfOrientation));
    object.Set("weight", JsonValue::Integer(font.lfWeight));
    object.Set("italic", JsonValue::Integer(font.lfItalic));
    object.Set("underline", JsonValue::Integer(font.lfUnderline));
    object.Set("strikeOut", JsonValue::Integer(font.lfStrikeOut));
    object.Set("charSet", JsonValue::Integer(font.lfCharSet));
    object.Set("outPrecision", JsonValue::Integer(font.lfOutPrecision));
    object.Set("clipPrecision", JsonValue::Integer(font.lfClipPrecision));
    object.Set("quality", JsonValue::Integer(font.lfQuality));
    object.Set("pitchAndFamily", JsonValue::Integer(font.lfPitchAndFamily));

    const std::string all(font.lfFaceName, sizeof font.lfFaceName);
    const std::size_t nul = all.find('\0');
    const std::string name = all.substr(0, nul);
    std::string utf8;
    const bool clean = nul != std::string::npos && all.find_first_not_of('\0', nul) == std::string::npos;
    if (clean && SurvivesUtf8(name, utf8)) {
        object.Set("faceName", JsonValue::String(utf8));
    } else {
        object.Set("faceName", JsonValue::String(cp932::ToUtf8Lossy(name)));
        object.Set("faceNameHex", JsonValue::String(ToHex(all)));
    }
    return object;
}

// Reads the fields of one JSON object, remembering which keys were used so that
// misspelt or unknown keys can be named.
class FieldReader {
public:
    FieldReader(const JsonValue& object, std::string path, std::string& error)
        : m_object(object)
        , m_path(std::move(path))
        , m_error(error)
    {
    }

    bool IsObject()
    {
        if (m_object.type() == JsonValue::Type::Object)
            return true;
        return Fail(m_path, "expected an object");
    }

    bool Int(const std::string& key, std::int64_t lo, std::int64_t hi, std::int64_t& value)
    {
        const JsonValue* v = Need(key);
        return v && ToInt(*v, Path(key), lo, hi, value);
    }

    bool Int32(const std::string& key, std::int32_t& value)
    {
        std::int64_t v;
        if (!Int(key, INT32_MIN, INT32_MAX, v))
            return false;
        value = static_cast<std::int32_t>(v);
        return true;
    }

    bool UInt32(const std::string& key, std::uint32_t& value)
    {
        std::int64_t v;
        if (!Int(key, 0, UINT32_MAX, v))
            return false;
        value = static_cast<std::uint32_t>(v);
        return true;
    }

    bool Byte(const std::string& key, std::uint8_t& value)
    {
        std::int64_t v;
        if (!Int(key, 0, 255, v))
            return false;
        value = static_cast<std::uint8_t>(v);
        return true;
    }

    bool Pair(const std::string& key, std::int32_t& a, std::int32_t& b)
    {
        const JsonValue* v = Need(key);
        if (!v)
            return false;
        if (v->type() != JsonValue::Type::Array || v->Items().size() != 2)
            return Fail(Path(key), "expected an array of two integers");
        std::int64_t x, y;
        if (!ToInt(v->Items()[0], Path(key) + "[0]", INT32_MIN, INT32_MAX, x)
            || !ToInt(v->Items()[1], Path(key) + "[1]", INT32_MIN, INT32_MAX, y))
            return false;
        a = static_cast<std::int32_t>(x);
        b = static_cast<std::int32_t>(y);
        return true;
    }

    // A text field: the Hex key when present, else the UTF-8 string converted to CP932.
    bool Text(const std::string& key, std::string& value)
    {
        std::string hex;
        const int hexState = OptionalString(key + "Hex", hex);
        if (hexState < 0)
            return false;
        if (hexState > 0) {
            if (!FromHex(hex, value))
                return Fail(Path(key + "Hex"), "expected an even number of hex digits");
            if (const JsonValue* plain = Use(key); plain && plain->type() != JsonValue::Type::String)
                return Fail(Path(key), "expected a string");
            return true;
        }
        const JsonValue* v = Need(key);
        if (!v)
            return false;
        if (v->type() != JsonValue::Type::String)
            return Fail(Path(key), "expected a string");
        return ToCp932(v->AsString(), Path(key), value);
    }

    bool Date(const std::string& key, COleDateTime& value)
    {
        const JsonValue* v = Need(key);
        if (!v)
            return false;
        FieldReader date(*v, Path(key), m_error);
        if (!date.IsObject() || !date.Int32("status", value.m_status))
            return false;
        std::string hex;
        const int hexState = date.OptionalString("daysHex", hex);
        if (hexState < 0)
            return false;
        if (hexState > 0) {
            std::string bytes;
            if (!FromHex(hex, bytes) || bytes.size() != sizeof value.m_dt)
                return Fail(date.Path("daysHex"), "expected 16 hex digits");
            std::memcpy(&value.m_dt, bytes.data(), sizeof value.m_dt);
            date.Use("days");
        } else {
            const JsonValue* days = date.Need("days");
            if (!days)
                return false;
            if (days->type() != JsonValue::Type::Number)
                return Fail(date.Path("days"), "expected a number");
            const std::string& text = days->NumberText();
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value.m_dt);
            if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value.m_dt))
                return Fail(date.Path("days"), "number out of range");
        }
        return date.NoOtherKeys();
    }

    bool LogFont(const std::string& key, LOGFONT& font)
    {
        const JsonValue* v = Need(key);
        if (!v)
            return false;
        FieldReader f(*v, Path(key), m_error);
        if (!f.IsObject() || !f.Int32("height", font.lfHeight) || !f.Int32("width", font.lfWidth)
            || !f.Int32("escapement", font.lfEscapement) || !f.Int32("orientation", font.lfOrientation)
            || !f.Int32("weight", font.lfWeight) || !f.Byte("italic", font.lfItalic)
            || !f.Byte("underline", font.lfUnderline) || !f.Byte("strikeOut", font.lfStrikeOut)
            || !f.Byte("charSet", font.lfCharSet) || !f.Byte("outPrecision", font.lfOutPrecision)
            || !f.Byte("clipPrecision", font.lfClipPrecision) || !f.Byte("quality", font.lfQuality)
            || !f.Byte("pitchAndFamily", font.lfPitchAndFamily))
            return false;
        std::string hex;
        const int hexState = f.OptionalString("faceNameHex", hex);
        if (hexState < 0)
            return false;
        std::string face;
        if (hexState > 0) {
            if (!FromHex(hex, face) || face.size() != sizeof font.lfFaceName)
                return Fail(f.Path("faceNameHex"), "expected 64 hex digits (all 32 bytes)");
            if (const JsonValue* plain = f.Use("faceName"); plain && plain->type() != JsonValue::Type::String)
                return Fail(f.Path("faceName"), "expected a string");
        } else {
            if (!f.Text("faceName", face))
                return false;
            if (face.size() >= sizeof font.lfFaceName)
                return Fail(f.Path("faceName"), "longer than 31 bytes in CP932");
            if (face.find('\0') != std::string::npos)
                return Fail(f.Path("faceName"), "holds a NUL character (use faceNameHex)");
            face.resize(sizeof font.lfFaceName, '\0');
        }
        std::memcpy(font.lfFaceName, face.data(), sizeof font.lfFaceName);
        return f.NoOtherKeys();
    }

    bool NoOtherKeys()
    {
        for (const auto& member : m_object.Members()) {
            if (!m_used.count(member.first))
                return Fail(Path(member.first), "unknown key");
        }
        return true;
    }

    std::string Path(const std::string& key) const { return m_path.empty() ? key : m_path + "." + key; }

private:
    bool Fail(const std::string& where, const std::string& what)
    {
        m_error = where + ": " + what;
        return false;
    }

    const JsonValue* Use(const std::string& key)
    {
        m_used.insert(key);
        return m_object.Find(key);
    }

    const JsonValue* Need(const std::string& key)
    {
        const JsonValue* v = Use(key);
        if (!v)
            Fail(Path(key), "missing");
        return v;
    }

    // 1 when the key holds a string, 0 when it is absent, -1 (error set) otherwise.
    int OptionalString(const std::string& key, std::string& value)
    {
        const JsonValue* v = Use(key);
        if (!v)
            return 0;
        if (v->type() != JsonValue::Type::String) {
            Fail(Path(key), "expected a string");
            return -1;
        }
        value = v->AsString();
        return 1;
    }

    bool ToInt(
        const JsonValue& v, const std::string& where, std::int64_t lo, std::int64_t hi, std::int64_t& value)
    {
        const std::string range = " from " + std::to_string(lo) + " to " + std::to_string(hi);
        if (v.type() != JsonValue::Type::Number)
            return Fail(where, "expected an integer" + range);
        const std::string& text = v.NumberText();
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
            return Fail(where, "expected an integer" + range);
        return true;
    }

    bool ToCp932(const std::string& utf8, const std::string& where, std::string& value)
    {
        value = cp932::FromUtf8(utf8);
        std::string back;
        if (!cp932::ToUtf8(value, back) || back != utf8)
            return Fail(where, "holds characters that CP932 cannot store");
        return true;
    }

    const JsonValue& m_object;
    std::string m_path;
    std::string& m_error;
    std::set<std::string> m_used;
};

bool MemoFromJson(const JsonValue& object, const std::string& path, CMemo& memo, std::string& error)
{
    FieldReader r(object, path, error);
    COLORREF back = 0;
    LOGFONT font;
    if (!r.IsObject() || !r.Pair("pos", memo.m_pos.x, memo.m_pos.y)
        || !r.Pair("size", memo.m_size.cx, memo.m_size.cy) || !r.Int32("frameStyle", memo.m_frameStyle)
        || !r.Int32("secret", memo.m_secret) || !r.Int32("alarm", memo.m_alarm)
        || !r.Int32("autoSize", memo.m_autoSize) || !r.Int32("locked", memo.m_locked)
        || !r.Int32("zOrder", memo.m_zOrder) || !r.Pair("spacing", memo.m_spacing.x, memo.m_spacing.y)
        || !r.UInt32("textColor", memo.m_textColor) || !r.UInt32("backColor", back)
        || !r.Date("scheduled", memo.m_scheduled) || !r.Date("updated", memo.m_updated)
        || !r.Text("text", memo.m_text) || !r.LogFont("logFont", font) || !r.NoOtherKeys())
        return false;
    memo.SetBackColor(back);
    memo.SetFont(font);
    return true;
}

bool StyleFromJson(const JsonValue& object, const std::string& path, CMemoStl& style, std::string& error)
{
    FieldReader r(object, path, error);
    return r.IsObject() && r.Pair("size", style.m_size.cx, style.m_size.cy)
        && r.Int32("frameStyle", style.m_frameStyle) && r.Int32("autoSize", style.m_autoSize)
        && r.Pair("spacing", style.m_spacing.x, style.m_spacing.y) && r.UInt32("textColor", style.m_textColor)
        && r.UInt32("backColor", style.m_backColor) && r.Text("title", style.m_title)
        && r.Text("template", style.m_template) && r.LogFont("logFont", style.m_logFont) && r.NoOtherKeys();
}

} // namespace

JsonValue MemoToJson(const CMemo& memo)
{
    JsonValue o = JsonValue::Object();
    o.Set("pos", Pair(memo.m_pos.x, memo.m_pos.y));
    o.Set("size", Pair(memo.m_size.cx, memo.m_size.cy));
    o.Set("frameStyle", JsonValue::Integer(memo.m_frameStyle));
    o.Set("secret", JsonValue::Integer(memo.m_secret));
    o.Set("alarm", JsonValue::Integer(memo.m_alarm));
    o.Set("autoSize", JsonValue::Integer(memo.m_autoSize));
    o.Set("locked", JsonValue::Integer(memo.m_locked));
    o.Set("zOrder", JsonValue::Integer(memo.m_zOrder));
    o.Set("spacing", Pair(memo.m_spacing.x, memo.m_spacing.y));
    o.Set("textColor", JsonValue::Integer(memo.m_textColor));
    o.Set("backColor", JsonValue::Integer(memo.GetBackColor()));
    o.Set("scheduled", DateToJson(memo.m_scheduled));
    o.Set("updated", DateToJson(memo.m_updated));
    PutText(o, "text", memo.m_text);
    o.Set("logFont", LogFontToJson(memo.GetLogFont()));
    return o;
}

JsonValue StyleToJson(const CMemoStl& style)
{
    JsonValue o = JsonValue::Object();
    o.Set("size", Pair(style.m_size.cx, style.m_size.cy));
    o.Set("frameStyle", JsonValue::Integer(style.m_frameStyle));
    o.Set("autoSize", JsonValue::Integer(style.m_autoSize));
    o.Set("spacing", Pair(style.m_spacing.x, style.m_spacing.y));
    o.Set("textColor", JsonValue::Integer(style.m_textColor));
    o.Set("backColor", JsonValue::Integer(style.m_backColor));
    PutText(o, "title", style.m_title);
    PutText(o, "template", style.m_template);
    o.Set("logFont", LogFontToJson(style.m_logFont));
    return o;
}

JsonValue MemoDocument(const std::vector<CMemo>& memos)
{
    JsonValue root = JsonValue::Object();
    root.Set("class", JsonValue::String(kMemoClass));
    JsonValue& objects = root.Set("objects", JsonValue::Array());
    for (const CMemo& memo : memos)
        objects.Append(MemoToJson(memo));
    return root;
}

JsonValue StyleDocument(const std::vector<CMemoStl>& styles)
{
    JsonValue root = JsonValue::Object();
    root.Set("class", JsonValue::String(kStyleClass));
    JsonValue& objects = root.Set("objects", JsonValue::Array());
    for (const CMemoStl& style : styles)
        objects.Append(StyleToJson(style));
    return root;
}

bool DocumentFromJson(const JsonValue& root, RecordDocument& document, std::string& error)
{
    if (root.type() != JsonValue::Type::Object) {
        error = "the top level must be an object with \"class\" and \"objects\"";
        return false;
    }
    for (const auto& member : root.Members()) {
        if (member.first != "class" && member.first != "objects") {
            error = member.first + ": unknown key";
            return false;
        }
    }
    const JsonValue* cls = root.Find("class");
    if (!cls || cls->type() != JsonValue::Type::String
        || (cls->AsString() != kMemoClass && cls->AsString() != kStyleClass)) {
        error = "class: expected \"CMemo\" or \"CMemoStl\"";
        return false;
    }
    const JsonValue* objects = root.Find("objects");
    if (!objects || objects->type() != JsonValue::Type::Array) {
        error = "objects: expected an array";
        return false;
    }
    document.className = cls->AsString();
    document.memos.clear();
    document.styles.clear();
    const bool isMemo = document.className == kMemoClass;
    for (std::size_t i = 0; i < objects->Items().size(); ++i) {
        const std::string path = "objects[" + std::to_string(i) + "]";
        if (isMemo) {
            CMemo memo;
            if (!MemoFromJson(objects->Items()[i], path, memo, error))
                return false;
            document.memos.push_back(memo);
        } else {
            CMemoStl style;
            if (!StyleFromJson(objects->Items()[i], path, style, error))
                return false;
            document.styles.push_back(style);
        }
    }
    return true;
}

std::string ToHex(const std::string& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char c : bytes) {
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

bool FromHex(const std::string& hex, std::string& bytes)
{
    if (hex.size() % 2)
        return false;
    bytes.clear();
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return true;
}
