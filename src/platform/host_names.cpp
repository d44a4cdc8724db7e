/*
 * Turns paths between the engine's backslashed UTF-16 form and the host's slashed bytes. The
 * engine side works on text alone and asks the system only for the working folder, whose names
 * pass through the same decoding as any other host name. The host side joins and splits byte
 * strings, and only link resolution looks at what the file system holds. Nothing is cached here,
 * so a result depends on the working folder and links at the time of the call.
 */
#include "platform/host_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <vector>

#include "base/cp932.h"

namespace qel::host {
namespace {

constexpr bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }
constexpr bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The working folder as an engine path without a closing separator ("" for the root).
Text WorkingFolder() {
    std::string buffer(4096, '\0');
    if (getcwd(buffer.data(), buffer.size()) == nullptr) return {};
    buffer.resize(buffer.find('\0'));
    Text folder;
    // Starts past the leading slash. Each component is decoded by itself, so one name in the code
    // page does not change how its UTF-8 neighbours are read.
    std::size_t start = 1;
    while (start < buffer.size()) {
        std::size_t end = buffer.find('/', start);
        if (end == std::string::npos) end = buffer.size();
        if (end > start) folder += Concat(u"\\", DecodeName(std::string_view{buffer}.substr(start, end - start)));
        start = end + 1;
    }
    return folder;
}

// The lead byte tells how many continuation bytes (top bits 10) must follow. A stray continuation
// byte such as 0x83 in lead position fails at once, which sends the name to the code page.
bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t extra = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
        } else if (lead >= 0x80) {
            return false;
        }
        // A sequence cut off by the end fails here, before the loop below could read past the
        // bytes.
        if (bytes.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 0x2) return false;
        }
        i += extra + 1;
    }
    return true;
}

// Empty pieces vanish, so "//a/b/" gives "a" and "b". The leading slash is lost too: callers must
// know that the path was absolute.
std::vector<std::string> HostComponents(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string path;
    for (const auto& part : parts) path += "/" + part;
    return path.empty() ? "/" : path;
}

constexpr int kMaxLinks = 40;

}  // namespace

Text Normalised(TextView path) {
    if (path.empty() || Contains(path, u'\0')) return {};
    Text result;
    if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == u':') {
        path.remove_prefix(2);
    } else if (!IsSeparator(path[0])) {
        result = WorkingFolder();
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        // A part of three or more dots, or of blanks alone, trims to nothing and is skipped below:
        // npos + 1 wraps to 0.
        TextView part = path.substr(start, end - start);
        // Windows drops the dots and blanks that end a name, so "unit.txt." is "unit.txt".
        if (part != u"." && part != u"..") part = part.substr(0, part.find_last_not_of(u". ") + 1);
        if (part == u"..") {
            // Cuts the last component: "\a\b" becomes "\a", then "". At the root, ".." stays
            // there.
            result.resize(result.empty() ? 0 : result.rfind(u'\\'));
        } else if (!part.empty() && part != u".") {
            result += u'\\';
            result += part;
        }
        start = end + 1;
    }
    return result.empty() ? Text{u"\\"} : result;
}

Text DecodeName(std::string_view bytes) { return IsValidUtf8(bytes) ? FromUtf8(bytes) : DecodeCp932(bytes); }

std::string EncodeName(TextView name) { return ToUtf8(name); }

std::string AbsoluteHostPath(std::string_view hostPath) {
    if (!hostPath.empty() && hostPath[0] == '/') return std::string{hostPath};
    std::string buffer(4096, '\0');
    // Without a working folder the path comes back still relative.
    if (getcwd(buffer.data(), buffer.size()) == nullptr) return std::string{hostPath};
    buffer.resize(buffer.find('\0'));
    return HostJoin(buffer, hostPath);
}

std::string HostParent(const std::string& hostPath) {
    const std::size_t at = hostPath.rfind('/');
    return at == 0 || at == std::string::npos ? "/" : hostPath.substr(0, at);
}

std::string HostJoin(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (path.empty() || path.back() != '/') path += '/';
    path += name;
    return path;
}

// Expects an absolute path. Components move from `pending` to `resolved`, which holds no link once
// a step is done.
std::string RealHostPath(const std::string& hostPath) {
    std::deque<std::string> pending;
    for (auto& part : HostComponents(hostPath)) pending.push_back(std::move(part));
    std::vector<std::string> resolved;
    int links = 0;
    while (!pending.empty()) {
        std::string part = std::move(pending.front());
        pending.pop_front();
        if (part == ".") continue;
        if (part == "..") {
            if (!resolved.empty()) resolved.pop_back();
            continue;
        }
        resolved.push_back(part);
        // Every step is looked at again, so that a ".." back out of a missing folder cannot
        // smuggle an unfollowed link in after it.
        struct stat info {};
        const std::string candidate = Joined(resolved);
        if (lstat(candidate.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) continue;
        // The 41st link gives up, which ends a loop of links.
        if (++links > kMaxLinks) return {};
        std::string target(4096, '\0');
        const ssize_t length = readlink(candidate.c_str(), target.data(), target.size());
        if (length < 0) return {};
        target.resize(static_cast<std::size_t>(length));
        // The target takes the place of the link's own name and goes before the components still
        // waiting. With "/a/l" linked to "../b", "/a/l/c" leaves "a" resolved and "..", "b", "c"
        // pending, giving "/b/c". An absolute target starts again from the root.
        resolved.pop_back();
        if (!target.empty() && target[0] == '/') resolved.clear();
        const auto targetParts = HostComponents(target);
        pending.insert(pending.begin(), targetParts.begin(), targetParts.end());
    }
    return Joined(resolved);
}

}  // namespace qel::host
