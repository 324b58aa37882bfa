// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// What tells one version of a data file from another: the inode fields change whenever a
// program replaces or rewrites the file, and the hash tells a rewrite with the same bytes.
struct FileIdentity {
    bool exists = false;
    bool regular = false; // a plain file, not a folder, FIFO or device
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t mtimeNs = 0;
    std::uint64_t hash = 0;

    // Same inode fields: the file was not touched since (the hash is not compared).
    bool SameFile(const FileIdentity& other) const;
};

// FNV-1a over the bytes.
std::uint64_t HashBytes(const std::string& bytes);

// The inode fields of the file at path (through a link), hash 0; exists false when missing.
FileIdentity StatFile(const std::string& path);
