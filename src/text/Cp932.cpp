#include "Cp932.h"
namespace cp932 {
bool IsLeadByte(unsigned char) { return false; }
std::size_t FindChar(const std::string& s, char c, std::size_t from) { return s.find(c, from); }
std::size_t Find(const std::string& s, const std::string& n, std::size_t from) { return s.find(n, from); }
std::string TrimRight(const std::string& s) { return s; }
bool ToUtf8(const std::string& s, std::string& u) { u = s; return true; }
std::string ToUtf8Lossy(const std::string& s) { return s; }
std::string FromUtf8(const std::string& s) { return s; }
std::string FromUtf16(const std::u16string&) { return {}; }
}
