// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecoveryJournal.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "MemoFile.h"

namespace {

// Moves a damaged data file aside and writes its readable records anew, with a journal on disk so
// that a kill between the steps loses nothing. BeginRecovery writes the journal before the rename;
// EndRecovery removes it as the last step. ResumeRecovery, run at the next start, tells from the
// journal and the files how far things went, and leaves the journal in place for the caller to
// end.
std::string JournalOf(const std::string& path)
{
    return path + ".recovering";
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool Exists(const std::string& path)
{
    // lstat looks at the name itself, so a link counts as existing even when its target is gone.
    struct stat info { };
    return ::lstat(path.c_str(), &info) == 0;
}

// Nothing holds the name yet (through a link: the file it points to).
bool NeedsWriting(const std::string& path)
{
    struct stat info { };
    // Only ENOENT counts as free. After another error, such as a denied permission, a file may
    // well be there and must not be replaced.
    return ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

bool IsStyleFile(const std::string& path)
{
    const std::string name = kStyleFileName;
    // The size test comes first: for a path shorter than the name, the unsigned subtraction would
    // wrap.
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
}

// The records of the file at from, written to to unless something is there already.
ResumedRecovery Reread(const std::string& from, const std::string& to)
{
    ResumedRecovery done;
    if (IsStyleFile(to)) {
        CStyleList list;
        done.read = LoadStyles(from, list);
        done.kept = list.GetCount();
        // A file under this name may have been written before the kill, so it is left as it is;
        // the counts are filled in either way.
        if (NeedsWriting(to)) {
            std::vector<const CMemoStl*> styles;
            for (const auto& style : list)
                styles.push_back(style.get());
            WriteFileAtomically(to, WriteStyleStream(styles));
        }
        return done;
    }
    std::vector<CMemo> records;
    done.read = LoadMemos(from, records);
    done.kept = records.size();
    if (NeedsWriting(to)) {
        std::vector<const CMemo*> pointers;
        for (const CMemo& record : records)
            pointers.push_back(&record);
        WriteFileAtomically(to, WriteMemoStream(pointers));
    }
    return done;
}

} // namespace

std::string BeginRecovery(const std::string& path, const std::string& stamp)
{
    // The journal names the file the rename will make.
    if (!WriteFileAtomically(JournalOf(path), AsideNameFor(path, stamp) + "\n", Links::Refuse).ok)
        return SetAsideDataFile(path, stamp);
    // A kill just before this leaves a journal naming a file that does not exist, which
    // ResumeRecovery drops. In the other order, a kill would leave a moved file with no record of
    // it.
    const std::string moved = SetAsideDataFile(path, stamp);
    if (moved.empty())
        EndRecovery(path);
    return moved;
}

void EndRecovery(const std::string& path)
{
    // The file written anew takes the mode the damaged one had, as any save keeps it.
    std::string text;
    // The journal is read before it is unlinked, being the only record of the set-aside name.
    if (ReadDataFile(JournalOf(path), text, Links::Refuse).ok && !text.empty()) {
        struct stat aside { };
        if (::lstat(text.substr(0, text.find('\n')).c_str(), &aside) == 0 && S_ISREG(aside.st_mode))
            ::chmod(ResolveTarget(path).c_str(), aside.st_mode & 07777);
    }
    ::unlink(JournalOf(path).c_str());
}

std::optional<ResumedRecovery> ResumeRecovery(const std::string& path)
{
    RemoveLeftoverTemporaries(JournalOf(path));
    std::string text;
    if (!ReadDataFile(JournalOf(path), text, Links::Refuse).ok || text.empty())
        return std::nullopt;
    // The name ends at the line break; if there is none, npos takes the whole text.
    const std::string aside = text.substr(0, text.find('\n'));
    if (aside.empty() || !Exists(aside)) {
        // With no set-aside file to take a mode from, this only removes the journal.
        EndRecovery(path);
        return std::nullopt;
    }
    ResumedRecovery done = Reread(aside, path);
    // In the same folder the bare file name is enough. For a name without a slash, npos + 1 wraps
    // to 0 and keeps all of it.
    done.aside = FolderOf(aside) == FolderOf(path) ? aside.substr(aside.rfind('/') + 1) : aside;
    return done;
}
