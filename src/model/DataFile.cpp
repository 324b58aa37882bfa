// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFile.h"

#include "text/CoreText.h"
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads whole data files up to a size limit and replaces them through a temporary file and a
// rename, so the old content stays in place until the new one is complete. A save goes through the
// steps open, write, sync, rename and folder sync, and asks Fault before each whether a test wants
// it to fail; that fault is static state shared by all saves. Damaged files are renamed aside, and
// leftover temporaries are recognised by the shape of the name that mkostemp gives them.
WriteStep s_faultStep = WriteStep::Open;
// While this is 0 no step fails artificially, whatever s_faultStep holds.
int s_faultError = 0;

// errno of an injected fault at step, 0 when the step runs for real.
int Fault(WriteStep step)
{
    return s_faultError != 0 && s_faultStep == step ? s_faultError : 0;
}

std::string SystemError(const char* what, int error)
{
    return FillCoreText("%1: %2", { what, std::strerror(error) });
}

// Closes the descriptor on every way out of a function. Copying is forbidden because two owners
// would close the same number twice, the second time perhaps a file opened since.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    // Leaves -1 behind so that the destructor does nothing; the save needs this to call close
    // itself and check its result.
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// "a.dat" gives ".", "/a.dat" gives "/", and "/d/a.dat" gives "/d".
std::string DirectoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// write may take fewer bytes than offered, so the loop advances by what was really taken, offering
// at most 1 MiB at a time.
bool WriteAll(int fd, const char* data, std::size_t size, int& error)
{
    std::size_t done = 0;
    while (done < size) {
        const std::size_t chunk = std::min<std::size_t>(size - done, 1 << 20);
        const ssize_t n = ::write(fd, data + done, chunk);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same chunk is
            // offered again.
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        // No progress without an error would loop forever, so it is reported as a full disk.
        if (n == 0) {
            error = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteBytes(int fd, const std::string& bytes, int& error)
{
    if (const int fault = Fault(WriteStep::Write)) {
        WriteAll(fd, bytes.data(), bytes.size() / 2, error);
        // The injected error replaces whatever the half write reported.
        error = fault;
        return false;
    }
    return WriteAll(fd, bytes.data(), bytes.size(), error);
}

// Some file systems cannot sync a folder; that is no failure of the save.
int SyncFolder(const std::string& directory)
{
    if (const int fault = Fault(WriteStep::SyncFolder))
        return fault;
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0)
        return 0;
    // EINVAL and EROFS are how a file system says that it cannot sync a folder; another error,
    // such as EIO, is passed on.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

// A second name for the old file, so that a save whose folder sync fails can put it back.
std::string LinkOldFile(const std::string& target)
{
    std::string name = target + ".XXXXXX";
    // mkostemp serves only to find a free name. The empty file is removed again because link
    // refuses a name that exists.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return {};
    ::close(fd);
    ::unlink(name.c_str());
    // An empty result, for instance where hard links are not supported, means that the save goes
    // on without a second name.
    if (::link(target.c_str(), name.c_str()) != 0)
        return {};
    return name;
}

// The 7 is the dot plus the six characters that replace XXXXXX. For base "a.dat", "a.dat.x1Y2z3"
// matches, while the longer "a.dat.broken-1" does not.
bool IsTemporaryName(const std::string& name, const std::string& base)
{
    if (name.size() != base.size() + 7 || name.compare(0, base.size(), base) != 0 || name[base.size()] != '.')
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(base.size()) + 1, name.end(),
        [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

bool Exists(const std::string& path)
{
    struct stat info { };
    // lstat also sees a link whose target is missing, so such a name counts as taken.
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

std::string ResolveTarget(const std::string& path)
{
    // readlink rather than realpath: the target of a link may be missing (set aside, to be
    // written again).
    std::string current = path;
    // The bound ends a circle of links; after 40 hops the name reached so far is returned.
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info { };
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        // A result that fills the buffer may have been cut, so the link itself is returned instead
        // of a wrong target.
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size())
            return current;
        link.resize(static_cast<std::size_t>(n));
        // A relative link counts from the link's own folder: "/d/a.dat" pointing to "e/b.dat"
        // gives "/d/e/b.dat".
        current = link[0] == '/' ? link : DirectoryOf(current) + "/" + link;
    }
    return current;
}

FileResult ReadDataFile(const std::string& path, std::string& bytes, Links links)
{
    FileResult result;
    bytes.clear();
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow));
    if (fd.Get() < 0) {
        // O_NOFOLLOW makes open fail with ELOOP on a link; a circle of links gives the same error
        // when links are followed.
        if (errno == ELOOP) {
            result.ok = false;
            result.error = CORE_TRANSLATE_NOOP("CoreText", "通常のファイルではありません");
        } else if (errno == ENOENT) {
            result.missing = true;
        } else {
            result.ok = false;
            result.error = SystemError(CORE_TRANSLATE_NOOP("CoreText", "ファイルを開けません"), errno);
        }
        return result;
    }
    struct stat info { };
    // The check uses the open descriptor, not the path, so it applies to the very file that is
    // read below.
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.ok = false;
        result.error = CORE_TRANSLATE_NOOP("CoreText", "通常のファイルではありません");
        return result;
    }
    const std::string tooLarge
        = FillCoreText(CORE_TRANSLATE_NOOP("CoreText", "ファイルが大きすぎます（上限 %1 MiB）"),
            { std::to_string(kMaxDataFileSize >> 20) });
    // The reported size only serves to reserve memory; the loop reads until end of file or the
    // limit.
    bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(info.st_size, kMaxDataFileSize)));
    char buffer[65536];
    for (;;) {
        // A larger file (or one that grows while it is read) is read up to the limit only: the
        // records there are kept, the rest is never held in memory.
        const std::size_t room = std::min<std::size_t>(sizeof buffer, kMaxDataFileSize - bytes.size());
        // One more byte tells a file that just fits from a larger one: exactly 268435456 bytes
        // succeed, one more gives ok false with that number as offset.
        if (room == 0) {
            char probe = 0;
            if (::read(fd.Get(), &probe, 1) > 0) {
                result.ok = false;
                result.error = tooLarge;
                result.offset = bytes.size();
            }
            break;
        }
        const ssize_t n = ::read(fd.Get(), buffer, room);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.ok = false;
            result.error = SystemError(CORE_TRANSLATE_NOOP("CoreText", "ファイルを読めません"), errno);
            // What was read before the error stays in bytes, so callers can still use the records
            // in it.
            result.offset = bytes.size();
            return result;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return result;
}

void SetWriteFault(WriteStep step, int error)
{
    s_faultStep = step;
    s_faultError = error;
}

FileResult WriteFileAtomically(const std::string& path, const std::string& bytes, Links links)
{
    FileResult result;
    result.ok = false;
    const std::string target = links == Links::Follow ? ResolveTarget(path) : path;
    const std::string directory = DirectoryOf(target);

    struct stat old { };
    // Only a regular file counts as old; anything else gives no mode to keep and nothing to put
    // back.
    const bool hadOld = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // Root could write it anyway: the mode says what the user wants.
    if (hadOld && (old.st_mode & S_IWUSR) == 0) {
        result.error
            = SystemError(CORE_TRANSLATE_NOOP("CoreText", "書き込みが禁止されたファイルです"), EACCES);
        return result;
    }

    // The temporary file must share the target's folder because rename does not work across file
    // systems.
    std::string temp = target + ".XXXXXX";
    const int openFault = Fault(WriteStep::Open);
    FileDescriptor fd(openFault ? -1 : ::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        result.error = SystemError(
            CORE_TRANSLATE_NOOP("CoreText", "一時ファイルを作れません"), openFault ? openFault : errno);
        return result;
    }

    // mkostemp creates the file with mode 0600; without this a file with mode 0644 would become
    // unreadable to others after its first save.
    if (hadOld)
        ::fchmod(fd.Get(), old.st_mode & 07777);

    const char* step = nullptr;
    int error = 0;
    std::string backup;
    // Each branch is reached only when the steps before it succeeded. step stays null until one
    // fails, and the cleanup below depends on it.
    if (!WriteBytes(fd.Get(), bytes, error)) {
        step = CORE_TRANSLATE_NOOP("CoreText", "ファイルを書けません");
    } else if ((error = Fault(WriteStep::Sync)) != 0 || ::fsync(fd.Get()) != 0
        || ::close(fd.Release()) != 0) {
        step = CORE_TRANSLATE_NOOP("CoreText", "ファイルを書けません");
        // error is set here only by an injected fault; after a failed fsync or close the reason is
        // in errno.
        if (error == 0)
            error = errno;
    } else {
        // This must come before the rename, which takes the old file's own name away.
        if (hadOld)
            backup = LinkOldFile(target);
        if ((error = Fault(WriteStep::Rename)) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
            step = CORE_TRANSLATE_NOOP("CoreText", "ファイルを置き換えられません");
            if (error == 0)
                error = errno;
        } else if ((error = SyncFolder(directory)) != 0) {
            // The new name may not last: the old file is put back and the save counts as failed.
            step = CORE_TRANSLATE_NOOP("CoreText", "フォルダを同期できません");
            // A successful rename uses up the second name, so it is cleared and not unlinked
            // below.
            if (!backup.empty() && ::rename(backup.c_str(), target.c_str()) == 0)
                backup.clear();
        }
    }
    if (!backup.empty())
        ::unlink(backup.c_str());
    // After a failed folder sync the temporary name is already renamed away, and the unlink finds
    // nothing.
    if (step) {
        ::unlink(temp.c_str());
        result.error = SystemError(step, error);
        return result;
    }
    result.ok = true;
    return result;
}

namespace {
// Must not run during a save of the same file, since the temporary in use matches the pattern too.
void RemoveTemporariesOf(const std::string& path)
{
    const std::string directory = DirectoryOf(path);
    const std::string base = BaseNameOf(path);
    struct CloseDir {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::unique_ptr<DIR, CloseDir> dir(::opendir(directory.c_str()));
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (!IsTemporaryName(name, base))
            continue;
        const std::string full = directory + "/" + name;
        struct stat info { };
        // Folders and links that happen to have a matching name are left alone.
        if (::lstat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(full.c_str());
    }
}
} // namespace

void RemoveLeftoverTemporaries(const std::string& path)
{
    // Saves write next to a link's target; a copy set aside is written next to the link.
    RemoveTemporariesOf(path);
    const std::string target = ResolveTarget(path);
    if (target != path)
        RemoveTemporariesOf(target);
}

std::string AsideNameFor(const std::string& path, const std::string& stamp)
{
    const std::string stem = ResolveTarget(path) + ".broken-" + stamp;
    std::string aside = stem;
    // The check is needed because rename silently replaces an existing file, here an earlier
    // damaged copy.
    for (int n = 2; Exists(aside); ++n)
        aside = stem + "-" + std::to_string(n);
    return aside;
}

std::string SetAsideDataFile(const std::string& path, const std::string& stamp)
{
    const std::string target = ResolveTarget(path);
    const std::string aside = AsideNameFor(path, stamp);
    // A rename costs no room whatever the size; a copy or a second name would not stay apart
    // from what is written to the name later.
    if (::rename(target.c_str(), aside.c_str()) != 0)
        return {};
    // The result is ignored: the file has already moved, and the caller needs its new name.
    SyncFolder(DirectoryOf(target));
    return DirectoryOf(target) == DirectoryOf(path) ? BaseNameOf(aside) : aside;
}
