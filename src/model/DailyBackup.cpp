// SPDX-License-Identifier: GPL-3.0-or-later
#include "DailyBackup.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "DataFile.h"
#include "text/CoreText.h"

namespace fs = std::filesystem;

namespace {

// "Fusenpad.dat" → "Fusenpad", ".dat"
std::pair<std::string, std::string> SplitName(const std::string& fileName)
{
    // The last dot divides: "a.b.dat" gives "a.b" and ".dat".
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return { fileName, std::string() };
    return { fileName.substr(0, dot), fileName.substr(dot) };
}

// Decides what the pruning may delete: stem, dash, eight digits, extension. The length is compared
// first, which keeps the later index and offsets in range; for "Fusenpad" and ".dat" it must be 8
// + 1 + 8 + 4 = 21.
bool IsCopyOf(const std::string& name, const std::string& stem, const std::string& ext)
{
    const std::size_t digits = 8;
    if (name.size() != stem.size() + 1 + digits + ext.size() || name.compare(0, stem.size(), stem) != 0
        || name[stem.size()] != '-' || name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<long>(stem.size()) + 1,
        name.begin() + static_cast<long>(stem.size() + 1 + digits), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool BackupDataFile(const std::string& dataDir, const std::string& fileName, int year, int month, int day,
    int keep, std::string& error)
{
    const fs::path source = fs::path(dataDir) / fileName;
    std::error_code ec;
    if (!fs::is_regular_file(source, ec))
        return true;
    const auto [stem, ext] = SplitName(fileName);
    char date[16];
    // Zero padding gives 2024, 1, 31 as "20240131", the fixed width that IsCopyOf and the sorting
    // below rely on.
    std::snprintf(date, sizeof date, "%04d%02d%02d", year, month, day);
    const fs::path folder = fs::path(dataDir) / kBackupFolder;
    const fs::path copy = folder / (stem + "-" + date + ext);
    // The folder and its copies are the program's own: a link in their place is never followed.
    const fs::file_status folderStatus = fs::symlink_status(folder, ec);
    if (fs::is_symlink(folderStatus)) {
        error = FillCoreText(
            CORE_TRANSLATE_NOOP("CoreText", "バックアップのフォルダがリンクになっています: %1"), { folder.string() });
        return false;
    }
    // The day's first copy wins: later calls end here, so data saved since then cannot overwrite
    // it.
    if (fs::exists(fs::symlink_status(copy, ec)))
        return true;

    if (!fs::is_directory(folderStatus)) {
        fs::create_directory(folder, ec);
        if (ec) {
            error = FillCoreText(CORE_TRANSLATE_NOOP("CoreText", "ﾊﾞｯｸｱｯﾌﾟのﾌｫﾙﾀﾞを作れません: %1"), { ec.message() });
            return false;
        }
        fs::permissions(folder, fs::perms::owner_all, ec);
    }
    std::string bytes;
    // A source above the size limit also comes back with ok false, so a cut file is not stored as
    // a backup.
    if (const FileResult read = ReadDataFile(source.string(), bytes); !read.ok) {
        error = FillCoreText(CORE_TRANSLATE_NOOP("CoreText", "ﾊﾞｯｸｱｯﾌﾟ元を読めません: %1: %2"), { source.string(), read.error });
        return false;
    }
    // An atomic write matters here: a half-written copy under the day's name would make later
    // calls take the day as done.
    const FileResult written = WriteFileAtomically(copy.string(), bytes, Links::Refuse);
    if (!written.ok) {
        error = written.error;
        return false;
    }

    // Names are collected first and removed afterwards, so the folder is not changed while it is
    // being listed.
    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (IsCopyOf(name, stem, ext))
            copies.push_back(name);
    }
    // yyyymmdd sorts by date.
    std::sort(copies.begin(), copies.end());
    // Adding keep to i avoids an unsigned subtraction that would wrap when there are fewer copies
    // than keep. With 16 copies and keep 14, i = 0 and 1 remove the two oldest and i = 2 stops. A
    // failed removal does not fail the backup, which is already written.
    for (std::size_t i = 0; i + static_cast<std::size_t>(keep) < copies.size(); ++i)
        fs::remove(folder / copies[i], ec);
    return true;
}
