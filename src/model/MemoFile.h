// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CMemo.h"
#include "CMemoList.h"
#include "CStyleList.h"
#include "DataFile.h"

inline constexpr const char* kMemoFileName = "Fusenpad.dat";
inline constexpr const char* kStyleFileName = "MemoStyl.dat";

// Reads the memo file into records (file order; the vector is cleared first). On a damaged
// file the records read whole are returned with ok = false.
FileResult LoadMemos(const std::string& path, std::vector<CMemo>& records);
// The records of bytes as ReadDataFile returned them with read: the part read of a file cut at
// the size limit, nothing of an empty file.
FileResult ReadMemoBytes(const FileResult& read, const std::string& bytes, std::vector<CMemo>& records);
// The same for styles, appended to the list.
FileResult AppendStyleBytes(const FileResult& read, const std::string& bytes, CStyleList& list);
// Writes the records atomically; on success clears g_model.bModified. On failure the old file is
// left as it was.
FileResult SaveMemos(const std::string& path, const CMemoList& list);
// Reads the style file, appending to the list.
FileResult LoadStyles(const std::string& path, CStyleList& list);
FileResult SaveStyles(const std::string& path, const CStyleList& list);

// In-memory forms, used by the file functions and the command-line tool.
std::string WriteMemoStream(const std::vector<const CMemo*>& records);
std::string WriteStyleStream(const std::vector<const CMemoStl*>& styles);
FileResult ReadMemoStream(const std::string& bytes, std::vector<CMemo>& records);
FileResult ReadStyleStream(const std::string& bytes, std::vector<CMemoStl>& styles);
// The styles of a style stream appended to the list (those read whole on a damaged stream).
FileResult AppendStyles(const std::string& bytes, CStyleList& list);
// "CMemo", "CMemoStl", or empty when the stream does not start with a class declaration.
std::string PeekStreamClass(const std::string& bytes);
