#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A small strict JSON value (RFC 8259): objects keep their key order, strings are UTF-8,
// numbers keep their source text so integers and doubles read back exactly.
class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    static JsonValue Bool(bool value);
    static JsonValue Integer(std::int64_t value);
    // Finite doubles only; written with 17 significant digits.
    static JsonValue Double(double value);
    // text must follow the JSON number grammar.
    static JsonValue Number(std::string text);
    static JsonValue String(std::string utf8);
    static JsonValue Array();
    static JsonValue Object();

    Type type() const { return m_type; }
    bool IsNull() const { return m_type == Type::Null; }

    bool AsBool() const { return m_bool; }
    // The number as written in the source.
    const std::string& NumberText() const { return m_text; }
    const std::string& AsString() const { return m_text; }

    // Arrays.
    void Append(JsonValue value);
    const std::vector<JsonValue>& Items() const { return m_items; }

    // Objects.
    JsonValue& Set(const std::string& key, JsonValue value);
    // Appends without looking for the key; the caller knows it is new.
    void AddMember(std::string key, JsonValue value);
    const JsonValue* Find(const std::string& key) const;
    const std::vector<std::pair<std::string, JsonValue>>& Members() const { return m_members; }

private:
    explicit JsonValue(Type type, std::string text = {});

    Type m_type = Type::Null;
    bool m_bool = false;
    std::string m_text; // number text or string
    std::vector<JsonValue> m_items;
    std::vector<std::pair<std::string, JsonValue>> m_members;
};

// Parses one JSON text. On failure returns false and sets error to "line L, column C: what".
bool ParseJson(const std::string& text, JsonValue& result, std::string& error);

// Indented output with a final newline; non-ASCII is written as UTF-8.
std::string WriteJson(const JsonValue& value);

// True when text is well-formed UTF-8 without surrogate code points.
bool IsValidUtf8(const std::string& text);
