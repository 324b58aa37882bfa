// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordJson.h"

#include <cmath>
#include <cstring>
#include <set>

#include "ToolText.h"
#include "text/CharRef.h"
#include "text/Cp932.h"

namespace {

// The value of a hex digit, or -1.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// True when the CP932 bytes come back unchanged from UTF-8, references read as characters as
// the program shows them.
bool SurvivesUtf8(const std::string& cp932Bytes, std::string& utf8)
{
    // This conversion is a mere test that the bytes can be read strictly; its text is dropped. On
    // failure utf8 is left as it was, so callers convert again for display.
    std::string strict;
    if (!cp932::ToUtf8(cp932Bytes, strict))
        return false;
    utf8 = cp932::ToUtf8Unescaped(cp932Bytes);
    // FieldReader::Text uses the same conversion, so equality here means that reading the JSON
    // back gives these very bytes.
    return cp932::FromUtf8Escaped(utf8) == cp932Bytes;
}

void PutText(Json& object, const std::string& key, const std::string& cp932Bytes)
{
    std::string utf8;
    if (SurvivesUtf8(cp932Bytes, utf8)) {
        object[key] = utf8;
    } else {
        // The plain key is for people to read. On the way back the Hex key decides, so an edit to
        // the plain text alone has no effect while the Hex key is there.
        object[key] = cp932::ToUtf8Unescaped(cp932Bytes);
        object[key + "Hex"] = ToHex(cp932Bytes);
    }
}

Json Pair(std::int32_t a, std::int32_t b)
{
    return Json::array({ a, b });
}

// Writes the object that FieldReader::Date reads. The status is written apart from the days,
// whatever their value.
Json DateToJson(const COleDateTime& value)
{
    Json object = Json::object();
    object["status"] = value.m_status;
    if (std::isfinite(value.m_dt)) {
        object["days"] = value.m_dt;
    } else {
        // JSON has no NaN or infinity; the stored bytes keep the exact value.
        std::string bytes(sizeof value.m_dt, '\0');
        // The bytes go out in memory order, and Date copies them back in the same way.
        std::memcpy(bytes.data(), &value.m_dt, sizeof value.m_dt);
        // The null keeps the key in its usual place; with daysHex present the reader does not look
        // at its value.
        object["days"] = nullptr;
        object["daysHex"] = ToHex(bytes);
    }
    return object;
}

// The keys must match those in FieldReader::LogFont: a missing one is refused there, and so is one
// it does not ask for.
Json LogFontToJson(const LOGFONT& font)
{
    Json object = Json::object();
    object["height"] = font.lfHeight;
    object["width"] = font.lfWidth;
    object["escapement"] = font.lfEscapement;
    object["orientation"] = font.lfOrientation;
    object["weight"] = font.lfWeight;
    object["italic"] = font.lfItalic;
    object["underline"] = font.lfUnderline;
    object["strikeOut"] = font.lfStrikeOut;
    object["charSet"] = font.lfCharSet;
    object["outPrecision"] = font.lfOutPrecision;
    object["clipPrecision"] = font.lfClipPrecision;
    object["quality"] = font.lfQuality;
    object["pitchAndFamily"] = font.lfPitchAndFamily;

    // Takes the whole array, including what follows the terminator, so that leftover bytes can be
    // noticed and kept.
    const std::string all(font.lfFaceName, sizeof font.lfFaceName);
    const std::size_t nul = all.find('\0');
    // Without a NUL, nul is npos and the name is the full array.
    const std::string name = all.substr(0, nul);
    std::string utf8;
    // The plain name is enough when a NUL ends it and the remaining bytes are zero, because the
    // reader fills up with zeros. A name like "Abc", NUL, "x" would lose the x and so goes out in
    // hex.
    const bool clean = nul != std::string::npos && all.find_first_not_of('\0', nul) == std::string::npos;
    if (clean && SurvivesUtf8(name, utf8)) {
        object["faceName"] = utf8;
    } else {
        object["faceName"] = cp932::ToUtf8Unescaped(name);
        // The hex covers the full array, 64 digits for 32 bytes, not just the name; LogFont
        // refuses another length.
        object["faceNameHex"] = ToHex(all);
    }
    return object;
}

// Reads the fields of one JSON object, remembering which keys were used so that
// misspelt or unknown keys can be named.
class FieldReader {
public:
    // The object and the error text are held by reference and must outlive the reader. Readers for
    // nested objects get the same error text, so a fault deep inside reaches the outermost caller.
    FieldReader(const Json& object, std::string path, std::string& error)
        : m_object(object)
        , m_path(std::move(path))
        , m_error(error)
    {
    }

    // Meant to be the first call: a value of the wrong type is then named as such, and not
    // reported as an object that lacks its first key.
    bool IsObject()
    {
        if (m_object.is_object())
            return true;
        return Fail(m_path, ToolText(QT_TRANSLATE_NOOP("Tool", "オブジェクトではありません")));
    }

    // Works in 64 bits so that signed and unsigned 32-bit ranges can both be checked before a
    // narrower type is filled.
    bool Int(const std::string& key, std::int64_t lo, std::int64_t hi, std::int64_t& value)
    {
        const Json* v = Need(key);
        return v && ToInt(*v, Path(key), lo, hi, value);
    }

    // The caller's value is set after the range check has passed; on failure it keeps what it had.
    bool Int32(const std::string& key, std::int32_t& value)
    {
        std::int64_t v;
        if (!Int(key, INT32_MIN, INT32_MAX, v))
            return false;
        value = static_cast<std::int32_t>(v);
        return true;
    }

    // The largest value is 4294967295; 4294967296 and negative numbers are refused and do not wrap
    // around.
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
        const Json* v = Need(key);
        if (!v)
            return false;
        if (!v->is_array() || v->size() != 2)
            return Fail(Path(key), ToolText(QT_TRANSLATE_NOOP("Tool", "整数二つの配列ではありません")));
        // Both numbers are read before either is stored, so a bad second one leaves a and b
        // unchanged. The index goes into the path, as in "pos[1]".
        std::int64_t x, y;
        if (!ToInt((*v)[0], Path(key) + "[0]", INT32_MIN, INT32_MAX, x)
            || !ToInt((*v)[1], Path(key) + "[1]", INT32_MIN, INT32_MAX, y))
            return false;
        a = static_cast<std::int32_t>(x);
        b = static_cast<std::int32_t>(y);
        return true;
    }

    // A text field: the Hex key when present, else the UTF-8 string converted to CP932.
    bool Text(const std::string& key, std::string& value)
    {
        std::string hex;
        // Asking for the Hex key marks it as known even when the plain key is used in the end.
        const int hexState = OptionalString(key + "Hex", hex);
        if (hexState < 0)
            return false;
        if (hexState > 0) {
            if (!FromHex(hex, value))
                return Fail(Path(key + "Hex"), ToolText(QT_TRANSLATE_NOOP("Tool", "16 進の桁数が偶数ではありません")));
            // The content is not compared with the hex. The key still has to be marked as used, or
            // NoOtherKeys would refuse the pair that PutText writes.
            if (const Json* plain = Use(key); plain && !plain->is_string())
                return Fail(Path(key), ToolText(QT_TRANSLATE_NOOP("Tool", "文字列ではありません")));
            return true;
        }
        const Json* v = Need(key);
        if (!v)
            return false;
        if (!v->is_string())
            return Fail(Path(key), ToolText(QT_TRANSLATE_NOOP("Tool", "文字列ではありません")));
        // As the editor stores text: the one-way characters mapped, the rest kept as references.
        value = cp932::FromUtf8Escaped(v->get_ref<const std::string&>());
        return true;
    }

    // On failure value may be partly filled, for example with the status alone, so the caller has
    // to discard it.
    bool Date(const std::string& key, COleDateTime& value)
    {
        const Json* v = Need(key);
        if (!v)
            return false;
        // The nested reader keeps its own set of used keys and a longer path, so a fault reads
        // like "objects[0].scheduled.days".
        FieldReader date(*v, Path(key), m_error);
        if (!date.IsObject() || !date.Int32("status", value.m_status))
            return false;
        std::string hex;
        const int hexState = date.OptionalString("daysHex", hex);
        if (hexState < 0)
            return false;
        if (hexState > 0) {
            std::string bytes;
            // The length must be exact, as memcpy fills the whole double from these bytes.
            if (!FromHex(hex, bytes) || bytes.size() != sizeof value.m_dt)
                return Fail(date.Path("daysHex"), ToolText(QT_TRANSLATE_NOOP("Tool", "16 進 16 桁ではありません")));
            std::memcpy(&value.m_dt, bytes.data(), sizeof value.m_dt);
            // Marks the key without testing its type, because DateToJson writes null there.
            date.Use("days");
        } else {
            const Json* days = date.Need("days");
            if (!days)
                return false;
            if (!days->is_number())
                return Fail(date.Path("days"), ToolText(QT_TRANSLATE_NOOP("Tool", "数ではありません")));
            // Integers are converted as well, which matters because WriteJson prints whole days
            // without a decimal point.
            value.m_dt = days->get<double>();
            if (!std::isfinite(value.m_dt))
                return Fail(date.Path("days"), ToolText(QT_TRANSLATE_NOOP("Tool", "数が範囲外です")));
        }
        return date.NoOtherKeys();
    }

    // Fills font field by field and stops at the first fault, so on failure some fields are new
    // and others are not; the caller must not use it then.
    bool LogFont(const std::string& key, LOGFONT& font)
    {
        const Json* v = Need(key);
        if (!v)
            return false;
        FieldReader f(*v, Path(key), m_error);
        // The chain fixes the order of the checks: when several fields are wrong, the first in
        // this order is the one named.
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
            // Here the hex stands for the raw array with its terminator and whatever follows it,
            // so a shorter text is not filled up.
            if (!FromHex(hex, face) || face.size() != sizeof font.lfFaceName)
                return Fail(f.Path("faceNameHex"), ToolText(QT_TRANSLATE_NOOP("Tool", "16 進 64 桁 (32 バイト全部) ではありません")));
            if (const Json* plain = f.Use("faceName"); plain && !plain->is_string())
                return Fail(f.Path("faceName"), ToolText(QT_TRANSLATE_NOOP("Tool", "文字列ではありません")));
        } else {
            // Text looks for faceNameHex again, finds it absent as above, and goes on to the plain
            // name.
            if (!f.Text("faceName", face))
                return false;
            // One byte is needed for the terminator. The length counts after conversion: 15 kanji
            // take 30 bytes and fit, 16 take 32 and do not.
            if (face.size() >= sizeof font.lfFaceName)
                return Fail(f.Path("faceName"), ToolText(QT_TRANSLATE_NOOP("Tool", "CP932 で 31 バイトを超えています")));
            // An inner NUL would end the name early for code that reads it as a C string, so it is
            // accepted in the hex form alone.
            if (face.find('\0') != std::string::npos)
                return Fail(f.Path("faceName"), ToolText(QT_TRANSLATE_NOOP("Tool", "NUL 文字があります (faceNameHex を使ってください)")));
            // The zeros supply the terminator and replace any old bytes, so writing this font
            // again gives a plain faceName.
            face.resize(sizeof font.lfFaceName, '\0');
        }
        // Both branches leave face at exactly the size of the array.
        std::memcpy(font.lfFaceName, face.data(), sizeof font.lfFaceName);
        return f.NoOtherKeys();
    }

    // Has to come last: a key counts as known once it has been asked for, so an earlier call would
    // refuse keys still to be read.
    bool NoOtherKeys()
    {
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            if (!m_used.count(it.key()))
                return Fail(Path(it.key()), ToolText(QT_TRANSLATE_NOOP("Tool", "不明なキーです")));
        }
        return true;
    }

    // The top level has an empty path, and its keys then stand without a leading dot.
    std::string Path(const std::string& key) const { return m_path.empty() ? key : m_path + "." + key; }

private:
    // Returns false so that a check can report and leave in one statement.
    bool Fail(const std::string& where, const std::string& what)
    {
        m_error = where + ": " + what;
        return false;
    }

    const Json* Use(const std::string& key)
    {
        // Marked before the lookup, so optional keys count as known whether they are there or not.
        // The pointer returned leads into m_object and lasts as long as that does.
        m_used.insert(key);
        const auto it = m_object.find(key);
        return it == m_object.end() ? nullptr : &*it;
    }

    // On null the error is already set, so callers simply return false.
    const Json* Need(const std::string& key)
    {
        const Json* v = Use(key);
        if (!v)
            Fail(Path(key), ToolText(QT_TRANSLATE_NOOP("Tool", "ありません")));
        return v;
    }

    // 1 when the key holds a string, 0 when it is absent, -1 (error set) otherwise.
    int OptionalString(const std::string& key, std::string& value)
    {
        const Json* v = Use(key);
        if (!v)
            return 0;
        if (!v->is_string()) {
            Fail(Path(key), ToolText(QT_TRANSLATE_NOOP("Tool", "文字列ではありません")));
            return -1;
        }
        value = v->get_ref<const std::string&>();
        return 1;
    }

    // The value may already hold the refused number when this fails. The callers pass a local
    // variable and copy it on after success.
    bool ToInt(const Json& v, const std::string& where, std::int64_t lo, std::int64_t hi, std::int64_t& value)
    {
        const std::string expected = ToolText(
            QT_TRANSLATE_NOOP("Tool", "%1 から %2 までの整数ではありません"), { std::to_string(lo), std::to_string(hi) });
        // This test must precede the one for integers, which is true for unsigned numbers as well.
        // Comparing before the cast matters: 18446744073709551615 would turn into -1 and pass as
        // an Int32. It requires hi to be non-negative.
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
                return Fail(where, expected);
            value = static_cast<std::int64_t>(v.get<std::uint64_t>());
        } else if (v.is_number_integer()) {
            value = v.get<std::int64_t>();
        } else if (v.is_number_float() && v.get<double>() == 0 && std::signbit(v.get<double>())) {
            value = 0; // the literal -0, which the parser gives as -0.0 for the dates' sake
        } else {
            return Fail(where, expected); // a fraction or an exponent form
        }
        // Catches negative numbers for the unsigned fields and both ends for signed ones.
        if (value < lo || value > hi)
            return Fail(where, expected);
        return true;
    }

    const Json& m_object;
    std::string m_path;
    std::string& m_error;
    // Keys asked for so far, present or not; NoOtherKeys compares the object against it.
    std::set<std::string> m_used;
};

// Reads exactly the keys that MemoToJson writes, each of them required. On failure the memo may be
// half filled, so the caller drops it.
bool MemoFromJson(const Json& object, const std::string& path, CMemo& memo, std::string& error)
{
    FieldReader r(object, path, error);
    // The colour and the font go through setters, so they are read into locals first. The font
    // starts without values; LogFont fills each field before it is used.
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
    // Reached after the unknown-key check, so the setters run on a record that has passed as a
    // whole.
    memo.SetBackColor(back);
    memo.SetFont(font);
    return true;
}

// Unlike a memo, a style takes its colour and font straight into its members. Here too a failure
// can leave some of them set.
bool StyleFromJson(const Json& object, const std::string& path, CMemoStl& style, std::string& error)
{
    FieldReader r(object, path, error);
    return r.IsObject() && r.Pair("size", style.m_size.cx, style.m_size.cy)
        && r.Int32("frameStyle", style.m_frameStyle) && r.Int32("autoSize", style.m_autoSize)
        && r.Pair("spacing", style.m_spacing.x, style.m_spacing.y) && r.UInt32("textColor", style.m_textColor)
        && r.UInt32("backColor", style.m_backColor) && r.Text("title", style.m_title)
        && r.Text("template", style.m_template) && r.LogFont("logFont", style.m_logFont) && r.NoOtherKeys();
}

} // namespace

// A new field must be added here and in MemoFromJson together: a key just written is refused as
// unknown, and one just read is refused as missing. The order here is the order in the output.
Json MemoToJson(const CMemo& memo)
{
    Json o = Json::object();
    o["pos"] = Pair(memo.m_pos.x, memo.m_pos.y);
    o["size"] = Pair(memo.m_size.cx, memo.m_size.cy);
    o["frameStyle"] = memo.m_frameStyle;
    o["secret"] = memo.m_secret;
    o["alarm"] = memo.m_alarm;
    o["autoSize"] = memo.m_autoSize;
    o["locked"] = memo.m_locked;
    o["zOrder"] = memo.m_zOrder;
    o["spacing"] = Pair(memo.m_spacing.x, memo.m_spacing.y);
    o["textColor"] = memo.m_textColor;
    o["backColor"] = memo.GetBackColor();
    o["scheduled"] = DateToJson(memo.m_scheduled);
    o["updated"] = DateToJson(memo.m_updated);
    // Adds a "textHex" key when the bytes would not survive the way through UTF-8.
    PutText(o, "text", memo.m_text);
    o["logFont"] = LogFontToJson(memo.GetLogFont());
    return o;
}

// The counterpart of StyleFromJson, with the same rule that both sides must name the same keys.
Json StyleToJson(const CMemoStl& style)
{
    Json o = Json::object();
    o["size"] = Pair(style.m_size.cx, style.m_size.cy);
    o["frameStyle"] = style.m_frameStyle;
    o["autoSize"] = style.m_autoSize;
    o["spacing"] = Pair(style.m_spacing.x, style.m_spacing.y);
    o["textColor"] = style.m_textColor;
    o["backColor"] = style.m_backColor;
    PutText(o, "title", style.m_title);
    PutText(o, "template", style.m_template);
    o["logFont"] = LogFontToJson(style.m_logFont);
    return o;
}

Json MemoDocument(const std::vector<CMemo>& memos)
{
    // Each inner list is a pair that starts with a string, so the library builds an object with
    // two keys here and not an array. With no memos, "objects" stays an empty array, which
    // DocumentFromJson accepts.
    Json root = { { "class", kMemoClass }, { "objects", Json::array() } };
    for (const CMemo& memo : memos)
        root["objects"].push_back(MemoToJson(memo));
    return root;
}

Json StyleDocument(const std::vector<CMemoStl>& styles)
{
    Json root = { { "class", kStyleClass }, { "objects", Json::array() } };
    for (const CMemoStl& style : styles)
        root["objects"].push_back(StyleToJson(style));
    return root;
}

bool DocumentFromJson(const Json& root, RecordDocument& document, std::string& error)
{
    if (!root.is_object()) {
        error = ToolText(QT_TRANSLATE_NOOP("Tool", "最上位は \"class\" と \"objects\" を持つオブジェクトにしてください"));
        return false;
    }
    // Runs before the two keys are looked up, so a misspelt "object" is named as unknown instead
    // of "objects" being reported as unusable.
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != "class" && it.key() != "objects") {
            error = it.key() + ": " + ToolText(QT_TRANSLATE_NOOP("Tool", "不明なキーです"));
            return false;
        }
    }
    const auto cls = root.find("class");
    // The type is tested before get_ref, which throws on a value that is not a string.
    if (cls == root.end() || !cls->is_string()
        || (cls->get_ref<const std::string&>() != kMemoClass
            && cls->get_ref<const std::string&>() != kStyleClass)) {
        error = "class: " + ToolText(QT_TRANSLATE_NOOP("Tool", "\"CMemo\" でも \"CMemoStl\" でもありません"));
        return false;
    }
    const auto objects = root.find("objects");
    if (objects == root.end() || !objects->is_array()) {
        error = "objects: " + ToolText(QT_TRANSLATE_NOOP("Tool", "配列ではありません"));
        return false;
    }
    // Up to here the document is untouched. A fault in a later object leaves it with the objects
    // read before that one, so its content counts only when the result is true.
    document.className = cls->get<std::string>();
    document.memos.clear();
    document.styles.clear();
    const bool isMemo = document.className == kMemoClass;
    for (std::size_t i = 0; i < objects->size(); ++i) {
        // Puts the index in front of each field name, so a message can start with
        // "objects[2].pos[1]".
        const std::string path = "objects[" + std::to_string(i) + "]";
        if (isMemo) {
            // A fresh record for each entry, so one that fails halfway is dropped and no value
            // carries over from the entry before.
            CMemo memo;
            if (!MemoFromJson((*objects)[i], path, memo, error))
                return false;
            document.memos.push_back(memo);
        } else {
            CMemoStl style;
            if (!StyleFromJson((*objects)[i], path, style, error))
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
        // The cast keeps bytes from 0x80 up from becoming negative indexes: 0x8f gives 8 and then
        // f.
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 0xF];
    }
    return hex;
}

bool FromHex(const std::string& hex, std::string& bytes)
{
    // An even length also guarantees that hex[i + 1] exists in the loop. An empty text is accepted
    // and gives no bytes.
    if (hex.size() % 2)
        return false;
    bytes.clear();
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        // bytes then holds the part decoded so far, which the caller must ignore.
        if (hi < 0 || lo < 0)
            return false;
        // "8f" gives 8 * 16 + 15 = 143.
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return true;
}
