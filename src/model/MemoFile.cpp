#include "MemoFile.h"
FileResult LoadMemos(const std::string&, std::vector<CMemo>&) { FileResult r; r.missing = true; return r; }
FileResult SaveMemos(const std::string&, const CMemoList&) { return {}; }
FileResult LoadStyles(const std::string&, CStyleList&) { FileResult r; r.missing = true; return r; }
FileResult SaveStyles(const std::string&, const CStyleList&) { return {}; }
std::string WriteMemoStream(const std::vector<const CMemo*>&) { return {}; }
std::string WriteStyleStream(const std::vector<const CMemoStl*>&) { return {}; }
FileResult ReadMemoStream(const std::string&, std::vector<CMemo>&) { return {}; }
FileResult ReadStyleStream(const std::string&, std::vector<CMemoStl>&) { return {}; }
std::string PeekStreamClass(const std::string&) { return {}; }
FileResult WriteFileAtomically(const std::string&, const std::string&) { return {}; }
