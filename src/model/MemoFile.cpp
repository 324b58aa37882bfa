#include "MemoFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "CArchive.h"

namespace {

template <class Record>
std::string WriteObjects(const std::vector<const Record*>& records, std::size_t bytesPerRecord)
{
    CArchiveWriter ar;
    ar.Reserve(2 + records.size() * bytesPerRecord);
    ar.WriteCount(static_cast<std::uint32_t>(records.size()));
    for (const Record* record : records) {
        ar.WriteObjectTag(Record::kClassName, Record::kSchema);
        record->Serialize(ar);
    }
    return ar.Take();
}

template <class Record> FileResult ReadObjects(const std::string& bytes, std::vector<Record>& records)
{
    records.clear();
    CArchiveReader ar(bytes);
    std::uint64_t count = 0;
    if (ar.ReadCount(count)) {
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::size_t start = ar.Position();
            std::string className;
            std::uint16_t schema = 0;
            if (!ar.ReadObjectTag(className, schema))
                break;
            if (className != Record::kClassName) {
                ar.Fail("このファイルのクラスではありません", start);
                break;
            }
            if (schema != Record::kSchema) {
                ar.Fail("スキーマ番号 " + std::to_string(schema) + " は読めません", start);
                break;
            }
            Record record;
            if (!record.Serialize(ar))
                break;
            records.push_back(std::move(record));
        }
        if (!ar.Failed() && ar.Remaining() != 0)
            ar.Fail("最後のレコードの後に余分なデータがあります", ar.Position());
    }
    FileResult result;
    if (ar.Failed()) {
        result.ok = false;
        result.error = ar.Error();
        result.offset = ar.ErrorOffset();
    }
    return result;
}

std::string SystemError(const char* what, int error)
{
    return std::string(what) + ": " + std::strerror(error);
}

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
    int Release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

// The whole file in one buffer, read front to back.
FileResult ReadWholeFile(const std::string& path, std::string& bytes)
{
    FileResult result;
    bytes.clear();
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            result.missing = true;
        } else {
            result.ok = false;
            result.error = SystemError("ファイルを開けません", errno);
        }
        return result;
    }
    struct stat info { };
    if (::fstat(fd.Get(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.ok = false;
            result.error = SystemError("ファイルを読めません", errno);
            result.offset = bytes.size();
            return result;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return result;
}

std::string DirectoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// A link to the data file is kept: the file it points to is replaced.
std::string ResolveTarget(const std::string& path)
{
    struct stat info { };
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : path;
}

bool WriteAll(int fd, const std::string& bytes, int& error)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 1 << 20);
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (n == 0) {
            error = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string WriteMemoStream(const std::vector<const CMemo*>& records)
{
    return WriteObjects(records, 160);
}

std::string WriteStyleStream(const std::vector<const CMemoStl*>& styles)
{
    return WriteObjects(styles, 120);
}

FileResult ReadMemoStream(const std::string& bytes, std::vector<CMemo>& records)
{
    return ReadObjects(bytes, records);
}

FileResult ReadStyleStream(const std::string& bytes, std::vector<CMemoStl>& styles)
{
    return ReadObjects(bytes, styles);
}

std::string PeekStreamClass(const std::string& bytes)
{
    CArchiveReader ar(bytes);
    std::uint64_t count = 0;
    if (!ar.ReadCount(count) || count == 0 || bytes.compare(ar.Position(), 2, "\xFF\xFF") != 0)
        return {};
    std::string className;
    std::uint16_t schema = 0;
    if (!ar.ReadObjectTag(className, schema))
        return {};
    return className;
}

FileResult LoadMemos(const std::string& path, std::vector<CMemo>& records)
{
    records.clear();
    std::string bytes;
    FileResult result = ReadWholeFile(path, bytes);
    if (!result.ok || result.missing)
        return result;
    return ReadMemoStream(bytes, records);
}

FileResult SaveMemos(const std::string& path, const CMemoList& list)
{
    const std::vector<const CMemo*> records(list.begin(), list.end());
    FileResult result = WriteFileAtomically(path, WriteMemoStream(records));
    if (result.ok)
        g_bModified = 0;
    return result;
}

FileResult LoadStyles(const std::string& path, CStyleList& list)
{
    std::string bytes;
    FileResult result = ReadWholeFile(path, bytes);
    if (!result.ok || result.missing)
        return result;
    std::vector<CMemoStl> styles;
    result = ReadStyleStream(bytes, styles);
    for (CMemoStl& style : styles)
        list.AddTail(std::make_unique<CMemoStl>(std::move(style)));
    return result;
}

FileResult SaveStyles(const std::string& path, const CStyleList& list)
{
    std::vector<const CMemoStl*> styles;
    styles.reserve(list.GetCount());
    for (const auto& style : list)
        styles.push_back(style.get());
    return WriteFileAtomically(path, WriteStyleStream(styles));
}

FileResult WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    FileResult result;
    result.ok = false;
    const std::string target = ResolveTarget(path);
    const std::string directory = DirectoryOf(target);

    std::string temp = target + ".XXXXXX";
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        result.error = SystemError("一時ファイルを作れません", errno);
        return result;
    }

    struct stat old { };
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd.Get(), old.st_mode & 07777);

    const char* step = nullptr;
    int error = 0;
    if (!WriteAll(fd.Get(), bytes, error)) {
        step = "ファイルを書けません";
    } else if (::fsync(fd.Get()) != 0 || ::close(fd.Release()) != 0) {
        step = "ファイルを書けません";
        error = errno;
    } else if (::rename(temp.c_str(), target.c_str()) != 0) {
        step = "ファイルを置き換えられません";
        error = errno;
    }
    if (step) {
        ::unlink(temp.c_str());
        result.error = SystemError(step, error);
        return result;
    }

    // Makes the rename itself durable.
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
    result.ok = true;
    return result;
}
