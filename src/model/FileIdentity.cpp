// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileIdentity.h"

#include <sys/stat.h>

// Records a file's stat fields so that two snapshots can show whether it changed in between.
// StatFile leaves hash at 0 for the caller to fill from HashBytes, and SameFile compares neither
// hash nor regular.
bool FileIdentity::SameFile(const FileIdentity& other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
        && mtimeNs == other.mtimeNs;
}

std::uint64_t HashBytes(const std::string& bytes)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        // Without the cast a negative char would be sign-extended and alter the upper 56 bits.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

FileIdentity StatFile(const std::string& path)
{
    FileIdentity id;
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return id;
    id.exists = true;
    id.regular = S_ISREG(info.st_mode);
    id.device = static_cast<std::uint64_t>(info.st_dev);
    id.inode = static_cast<std::uint64_t>(info.st_ino);
    id.size = static_cast<std::uint64_t>(info.st_size);
    // 2 s and 5 ns become 2000000005.
    id.mtimeNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return id;
}
