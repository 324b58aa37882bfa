// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Outcome of reading or writing a data file. error is UTF-8 text for the user.
struct FileResult {
    bool ok = true;
    bool missing = false; // load: the file does not exist (not an error); other open errors fail
    std::string error; // why it failed
    std::uint64_t offset = 0; // load: byte offset where reading stopped
};

// Largest data file read: far above any real memo, style or phrase file, small enough that a
// link to an endless device cannot exhaust memory.
inline constexpr std::uint64_t kMaxDataFileSize = std::uint64_t(256) << 20;

// Whether a data file may be reached through a symbolic link: the user's own files may, the
// files the program makes for itself (trash, backups, rescue copies) never.
enum class Links { Follow, Refuse };

// Reads a whole regular file. The open never blocks (a FIFO in place of the file); anything but
// a regular file fails like an unreadable one. Of a larger file than kMaxDataFileSize only that
// many bytes are read and returned, with ok = false.
FileResult ReadDataFile(const std::string& path, std::string& bytes, Links links = Links::Follow);

// Writes bytes to path through a temporary file "<file>.XXXXXX" in the same folder, renamed
// over the old file only after everything was written and synced. A followed link keeps
// pointing to the replaced file, a refused one is replaced itself; the old file's mode is kept.
// A file without its owner's write permission is not replaced. On failure the old file is left
// as it was.
FileResult WriteFileAtomically(
    const std::string& path, const std::string& bytes, Links links = Links::Follow);

// Steps of WriteFileAtomically, for the fault seam below.
enum class WriteStep { Open, Write, Sync, Rename, SyncFolder };
// Test seam: every following atomic write fails at step with the errno value error (a failed
// Write step writes half of the bytes first); error 0 turns it off.
void SetWriteFault(WriteStep step, int error);

// Removes the temporary files a killed save can leave next to the file path stands for
// (through a link, next to its target). They never hold the state: the rename did not happen.
void RemoveLeftoverTemporaries(const std::string& path);

// Renames a damaged data file to "<file>.broken-<stamp>" (with "-2", "-3"... when taken); through
// a link, the file it points to, in that file's folder. Returns the new name: without its folder
// when it lies next to path, else in full; empty when the file could not be moved.
std::string SetAsideDataFile(const std::string& path, const std::string& stamp);
// The full name SetAsideDataFile would give the file now.
std::string AsideNameFor(const std::string& path, const std::string& stamp);

// The file a link at path stands for (path itself when it is no link), even when that file is
// missing.
std::string ResolveTarget(const std::string& path);
