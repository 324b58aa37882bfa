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

// Reads a whole regular file of at most kMaxDataFileSize bytes. The open never blocks (a FIFO
// in place of the file); anything but a regular file fails like an unreadable one.
FileResult ReadDataFile(const std::string& path, std::string& bytes);

// Writes bytes to path through a temporary file "<file>.XXXXXX" in the same folder, renamed
// over the old file only after everything was written and synced. A link keeps pointing to the
// replaced file, and the old file's mode is kept. On failure the old file is left as it was.
FileResult WriteFileAtomically(const std::string& path, const std::string& bytes);

// Steps of WriteFileAtomically, for the fault seam below.
enum class WriteStep { Open, Write, Sync, Rename, SyncFolder };
// Test seam: every following atomic write fails at step with the errno value error (a failed
// Write step writes half of the bytes first); error 0 turns it off.
void SetWriteFault(WriteStep step, int error);

// Removes the temporary files a killed save can leave next to the file path stands for
// (through a link, next to its target). They never hold the state: the rename did not happen.
void RemoveLeftoverTemporaries(const std::string& path);

// Keeps a damaged data file under "<path>.broken-<stamp>" (with "-2", "-3"... when taken) while
// the original stays in place, so that the recovered records can replace it atomically. A
// special file (FIFO, device, folder) or one that cannot be opened is renamed instead. Returns
// the new file name without its folder, empty when the file could not be kept.
std::string SetAsideDataFile(const std::string& path, const std::string& stamp);
