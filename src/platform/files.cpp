/*
 * Carries out the engine's reads, writes and other changes on the host's files. An engine path is
 * normalised and looked up in the folder cache, and the system calls then work on the host
 * spelling that comes back. A write that replaces a file goes to a temporary beside the target,
 * which is renamed into place once complete; appending works on the file itself. What changes a
 * folder then tells the cache, so that later look-ups see it. Failed changes throw FileError,
 * while queries and reads answer with false or an empty value.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string_view>
#include <utility>

#include "base/cp932.h"
#include "base/errors.h"
#include "platform/folder_cache.h"
#include "platform/host_names.h"

namespace qel {
namespace {

using host::Kind;

// The default argument reads errno at the call, before the body builds its message. A caller that
// makes other system calls first must save the code and pass it in.
[[noreturn]] void Fail(TextView action, TextView path, int error = errno) {
    throw FileError{Concat(u"cannot ", action, u" ", path, u": ", FromUtf8(std::strerror(error)))};
}

// Empty only when the path does not normalise. A missing file still gets a host path, with the
// rest spelled as written, which is what lets the writers create it.
std::string HostPathOf(TextView path) {
    const Text normal = host::Normalised(path);
    return normal.empty() ? std::string{} : host::Find(normal, true).hostPath;
}

// lstat looks at a link itself, so a link whose target is gone still counts as existing and can be
// removed or renamed.
std::string ExistingHostPath(TextView path, TextView action) {
    std::string hostPath = HostPathOf(path);
    struct stat info {};
    if (hostPath.empty() || lstat(hostPath.c_str(), &info) != 0) Fail(action, path, hostPath.empty() ? ENOENT : errno);
    return hostPath;
}

Kind KindOfPath(TextView path) {
    const Text normal = host::Normalised(path);
    return normal.empty() ? Kind::Missing : host::KindOf(normal);
}

// umask can only be read by setting it, so it is cleared and put back at once. This happens on the
// first call alone; a later change of the mask goes unnoticed. With a mask of 022 the result is
// 0666 & ~022 = 0644.
mode_t NewFileMode() {
    static const mode_t mask = [] {
        const mode_t current = umask(0);
        umask(current);
        return current;
    }();
    return 0666 & ~mask;
}

// Keeps the permissions of the file being replaced.
mode_t ModeFor(const std::string& target) {
    struct stat info {};
    // The mask 07777 drops the file type from st_mode and keeps the permission, set-id and sticky
    // bits, which is the form chmod takes.
    return stat(target.c_str(), &info) == 0 ? (info.st_mode & 07777) : NewFileMode();
}

// The temporary files being written, which no clean-up may take.
std::set<std::string>& LiveTemporaries() {
    // Holds full host paths as OpenBeside built them. RemoveLeftovers joins folder and name in the
    // same way, so its look-ups match.
    static std::set<std::string> live;
    return live;
}

void ForgetTemporary(const std::string& tempPath) { LiveTemporaries().erase(tempPath); }

// A temporary file's name begins with a stem of its target's name, so that the next write of the
// same file can take away what a killed program left half written beside it. The name is hashed
// (ignoring the letter case of ASCII, as the engine's names do) to keep it short whatever the target's.
std::string TemporaryStem(const std::string& target) {
    std::uint64_t hash = 14695981039346656037u;
    // Only the last component counts. Without a slash rfind gives npos, and npos + 1 wraps to 0,
    // which takes the whole string.
    for (const char c : std::string_view{target}.substr(target.rfind('/') + 1)) {
        // The cast to unsigned char gives bytes from 0x80 up the same value whether char is signed
        // or not. The product wraps, as unsigned arithmetic defines.
        hash = (hash ^ static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c)) * 1099511628211u;
    }
    // Sixteen hexadecimal digits and the terminating zero. Padding with zeros gives every stem the
    // same length.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return std::string{".qel-write-"} + digits + "-";
}

// Leftovers of earlier writes of the same target, not of a write still open in this program.
void RemoveLeftovers(const std::string& folder, const std::string& stem) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) return;
    bool removed = false;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        // The 6 is the length of the suffix that mkstemp fills in. The stem has 11 + 16 + 1 = 28
        // characters, so only names of exactly 34 are considered.
        if (name.size() != stem.size() + 6 || !name.starts_with(stem)) continue;
        const std::string path = host::HostJoin(folder, name);
        if (!LiveTemporaries().contains(path) && unlink(path.c_str()) == 0) removed = true;
    }
    closedir(listing);
    if (removed) host::FolderChanged(folder);
}

// A file of our own beside the target, so that the rename that completes it never crosses devices.
int OpenBeside(const std::string& target, std::string& tempPath) {
    const std::string folder = host::HostParent(target);
    const std::string stem = TemporaryStem(target);
    RemoveLeftovers(folder, stem);
    tempPath = host::HostJoin(folder, stem + "XXXXXX");
    // mkstemp writes the chosen letters over the X's in place, so from here on tempPath holds the
    // real name.
    const int descriptor = mkstemp(tempPath.data());
    if (descriptor >= 0) LiveTemporaries().insert(tempPath);
    return descriptor;
}

void RemoveTemporary(const std::string& tempPath) {
    ForgetTemporary(tempPath);
    unlink(tempPath.c_str());
}

// write may take fewer bytes than offered: if it takes 6 of 10, the next round offers the
// remaining 4. A call interrupted by a signal is repeated with the same bytes, and a result of 0
// counts as failure so that the loop cannot spin.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Puts a finished temporary file in place of the target.
void Complete(const std::string& tempPath, const std::string& target, TextView path) {
    ForgetTemporary(tempPath);
    // The mode is set before the rename because mkstemp makes files that only their owner can use,
    // and because the old file's mode can no longer be read once it is replaced.
    if (chmod(tempPath.c_str(), ModeFor(target)) != 0 || rename(tempPath.c_str(), target.c_str()) != 0) {
        // Saved first, since unlink may overwrite errno.
        const int error = errno;
        unlink(tempPath.c_str());
        Fail(u"write", path, error);
    }
    host::FolderChanged(host::HostParent(target));
}

}  // namespace

Text FromHostPath(std::string_view hostPath) {
    const std::string absolute = host::AbsoluteHostPath(hostPath);
    Text path;
    std::size_t start = 0;
    // Empty parts are skipped, so "/a//b/" becomes "\a\b". The root has no parts at all and is
    // given its backslash after the loop.
    while (start <= absolute.size()) {
        std::size_t end = absolute.find('/', start);
        if (end == std::string::npos) end = absolute.size();
        if (end > start) path += Concat(u"\\", host::DecodeName(std::string_view{absolute}.substr(start, end - start)));
        start = end + 1;
    }
    return host::Normalised(path.empty() ? Text{u"\\"} : path);
}

std::string ToHostPath(TextView path) {
    std::string hostPath = HostPathOf(path);
    const bool asFolder = !path.empty() && (path.back() == u'\\' || path.back() == u'/');
    // A path written with a separator at its end gets a host path that ends in one too. The last
    // test keeps the root from becoming "//".
    if (asFolder && !hostPath.empty() && hostPath.back() != '/') hostPath += '/';
    return hostPath;
}

Text ProgramFolder() {
    std::string executable(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", executable.data(), executable.size());
    // Without a readable link the working folder stands in. On success readlink gives the length
    // and writes no terminator, hence the resize below.
    if (length <= 0) return AsFolder(FromHostPath("."));
    executable.resize(static_cast<std::size_t>(length));
    return AsFolder(FromHostPath(host::HostParent(executable)));
}

inline namespace GeneralLib {
bool FileExists(TextView path) { return KindOfPath(path) != Kind::Missing; }
}  // namespace GeneralLib

bool IsFile(TextView path) { return KindOfPath(path) == Kind::File; }
std::uint64_t EngineFileChanges() { return host::ChangesMade(); }
bool IsFolder(TextView path) { return KindOfPath(path) == Kind::Folder; }

// Empty for the root as well, which has no name of its own.
Text SpelledFileName(TextView path) {
    const Text normal = host::Normalised(path);
    return normal.empty() ? Text{} : host::Find(normal, true).spelledName;
}

bool IsSamePath(TextView a, TextView b) {
    const std::string hostA = HostPathOf(a), hostB = HostPathOf(b);
    if (hostA.empty() || hostB.empty()) return false;
    struct stat infoA {
    }, infoB{};
    // When both exist, device and inode decide, so two hard links to one file are the same path.
    // Otherwise the resolved names are compared without regard to letter case.
    if (stat(hostA.c_str(), &infoA) == 0 && stat(hostB.c_str(), &infoB) == 0) {
        return infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
    }
    return EqualsIgnoringCase(host::DecodeName(host::RealHostPath(hostA)), host::DecodeName(host::RealHostPath(hostB)));
}

bool IsInsideFolder(TextView path, TextView folder) {
    const std::string hostPath = HostPathOf(path), hostFolder = HostPathOf(folder);
    if (hostPath.empty() || hostFolder.empty()) return false;
    const std::string real = host::RealHostPath(hostPath);
    const std::string realFolder = host::RealHostPath(hostFolder);
    if (real.empty() || realFolder.empty()) return false;
    // Joining an empty name ends the prefix in a slash, so that "/data2" is not taken to lie
    // inside "/data". The size test below rules out the folder itself.
    const std::string prefix = host::HostJoin(realFolder, "");
    return real.size() > prefix.size() && real.starts_with(prefix);
}

std::vector<Text> ListFolder(TextView folder, TextView pattern, Listing kind) {
    std::vector<Text> names;
    const Text normal = host::Normalised(folder);
    if (normal.empty()) return names;
    for (auto& entry : host::ListingOf(normal)) {
        // For Files the inner comparison is false, which equals isFolder for files alone; for
        // Folders it is true, which equals it for folders alone.
        const bool wanted = kind == Listing::Both || (kind == Listing::Folders) == entry.isFolder;
        if (wanted && MatchesWildcard(entry.name, pattern)) names.push_back(std::move(entry.name));
    }
    return names;
}

std::optional<std::string> ReadFileBytes(TextView path) {
    const std::string hostPath = HostPathOf(path);
    if (hostPath.empty()) return std::nullopt;
    const int descriptor = open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string bytes;
    struct stat info {};
    // Checked on the open descriptor, so the test and the reads concern the same file. Folders and
    // devices are refused.
    bool ok = fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[65536];
    while (ok) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // Zero is the end of the file; a negative result fails the whole read, and the bytes
        // gathered so far are dropped.
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(descriptor);
    if (!ok) return std::nullopt;
    return bytes;
}

std::optional<Text> ReadTextFile(TextView path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return DecodeCp932(*bytes);
}

void WriteFileBytes(TextView path, std::string_view bytes) {
    const std::string target = HostPathOf(path);
    if (target.empty()) Fail(u"write", path, ENOENT);
    std::string tempPath;
    const int descriptor = OpenBeside(target, tempPath);
    if (descriptor < 0) Fail(u"write", path);
    // The data must reach the disk before the rename, or a crash could leave the new name on a
    // file without its contents.
    const bool written = WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0;
    const int error = errno;
    // close comes first in the condition so that the descriptor is closed even when writing
    // failed.
    if (close(descriptor) != 0 || !written) {
        RemoveTemporary(tempPath);
        Fail(u"write", path, written ? errno : error);
    }
    Complete(tempPath, target, path);
}

void WriteTextFile(TextView path, TextView text) { WriteFileBytes(path, EncodeCp932(text)); }

void CreateFolder(TextView path) {
    const std::string target = HostPathOf(path);
    if (target.empty()) Fail(u"create", path, ENOENT);
    std::size_t end = 0;
    // Each round takes one more component: for "/a/b" the prefixes are "/a" and then "/a/b".
    // Searching from end + 1 passes over the leading slash, and npos makes substr take the whole
    // path in the last round.
    while (end != std::string::npos) {
        end = target.find('/', end + 1);
        const std::string prefix = target.substr(0, end);
        struct stat info {};
        if (stat(prefix.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) Fail(u"create", path, ENOTDIR);
            continue;
        }
        // EEXIST is accepted because another program may make the folder between the stat and this
        // call.
        if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) Fail(u"create", path);
        host::FolderChanged(host::HostParent(prefix));
    }
}

void RemoveFile(TextView path) {
    const std::string target = ExistingHostPath(path, u"remove");
    struct stat info {};
    // A link to a folder is not a folder to lstat, so it passes and only the link is removed.
    if (lstat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) Fail(u"remove", path, EISDIR);
    if (unlink(target.c_str()) != 0) Fail(u"remove", path);
    host::FolderChanged(host::HostParent(target));
}

void RemoveFolder(TextView path) {
    const std::string target = ExistingHostPath(path, u"remove");
    struct stat info {};
    if (lstat(target.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && !S_ISLNK(info.st_mode)) {
        Fail(u"remove", path, ENOTDIR);
    }
    std::error_code error;
    // remove_all takes links away without following them.
    std::filesystem::remove_all(target, error);
    // Told before the error is looked at, since a removal that failed halfway has still changed
    // the tree.
    host::TreeChanged(target);
    if (error) Fail(u"remove", path, error.value());
}

void RenameFile(TextView from, TextView to) {
    const std::string source = ExistingHostPath(from, u"rename");
    std::string target = HostPathOf(to);
    if (target.empty()) Fail(u"rename", from, ENOENT);
    struct stat sourceInfo {
    }, targetInfo{};
    if (lstat(target.c_str(), &targetInfo) == 0) {
        lstat(source.c_str(), &sourceInfo);
        // As on Windows, nothing is overwritten; but a change of letter case alone is a rename.
        const bool sameFile = sourceInfo.st_dev == targetInfo.st_dev && sourceInfo.st_ino == targetInfo.st_ino;
        if (!sameFile) Fail(u"rename", from, EEXIST);
        // Renaming "save.txt" to "SAVE.TXT" finds the existing "save.txt" as the target. The last
        // component is therefore taken from the request; otherwise the file would be renamed to
        // its own name and nothing would change.
        target = host::HostJoin(host::HostParent(target), host::EncodeName(FileNameOf(to)));
    }
    // Read before the rename, after which nothing is left at the old path to ask.
    lstat(source.c_str(), &sourceInfo);
    if (rename(source.c_str(), target.c_str()) != 0) Fail(u"rename", from);
    if (S_ISDIR(sourceInfo.st_mode)) {
        // Listings cached for anything below the old path are dropped as well, and the parent is
        // marked stale.
        host::TreeChanged(source);
    } else {
        host::FolderChanged(host::HostParent(source));
    }
    host::FolderChanged(host::HostParent(target));
}

// Holds the whole file in memory. Unlike RenameFile, it replaces an existing target, through the
// same temporary file as any other write.
void CopyFile(TextView from, TextView to) {
    const auto bytes = ReadFileBytes(from);
    if (!bytes) Fail(u"read", from, IsFolder(from) ? EISDIR : ENOENT);
    WriteFileBytes(to, *bytes);
}

OutputFile::OutputFile(TextView path, Mode mode) : file_{nullptr, &std::fclose}, hostPath_{HostPathOf(path)} {
    if (hostPath_.empty()) Fail(u"open", path, ENOENT);
    if (mode == Mode::Append) {
        file_.reset(std::fopen(hostPath_.c_str(), "ab"));
        if (!file_) Fail(u"open", path);
        // Opening for append may just have created the file, so the cached listing can lack it.
        host::FolderChanged(host::HostParent(hostPath_));
        return;
    }
    const int descriptor = OpenBeside(hostPath_, tempPath_);
    if (descriptor < 0) Fail(u"open", path);
    file_.reset(fdopen(descriptor, "wb"));
    // A failed fdopen leaves the descriptor with the caller, and the destructor does not run for a
    // constructor that throws, so both descriptor and temporary are cleaned up here.
    if (!file_) {
        close(descriptor);
        RemoveTemporary(tempPath_);
        Fail(u"open", path);
    }
}

// The error is dropped here, so a caller that must know whether the file was completed calls Close
// itself.
OutputFile::~OutputFile() {
    try {
        Close();
    } catch (const FileError&) {
        // A destructor cannot report it; the old file, if any, is still whole.
    }
}

// fwrite buffers, so a full disk may show only at a later Write, Flush or Close.
void OutputFile::Write(TextView text) {
    if (!file_) throw FileError{u"write to a closed file"};
    const std::string bytes = EncodeCp932(text);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
        Fail(u"write", host::DecodeName(hostPath_));
    }
}

// When replacing, this reaches only the temporary; the target changes on Close. On a closed file
// it does nothing.
void OutputFile::Flush() {
    if (file_ && std::fflush(file_.get()) != 0) Fail(u"write", host::DecodeName(hostPath_));
}

void OutputFile::Close() {
    if (!file_) return;
    const bool flushed = std::fflush(file_.get()) == 0 && fdatasync(fileno(file_.get())) == 0;
    const int error = errno;
    // release empties file_ before anything can throw, so a second Close returns at once and the
    // deleter does not close the stream again.
    const bool closed = std::fclose(file_.release()) == 0;
    const Text path = host::DecodeName(hostPath_);
    // An empty temporary path marks append mode, where the bytes are already in the file itself
    // and no rename is due.
    if (tempPath_.empty()) {
        if (!flushed || !closed) Fail(u"write", path, error);
        return;
    }
    const std::string tempPath = std::exchange(tempPath_, {});
    if (!flushed || !closed) {
        RemoveTemporary(tempPath);
        Fail(u"write", path, error);
    }
    Complete(tempPath, hostPath_, path);
}

}  // namespace qel
