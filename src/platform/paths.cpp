/*
 * Cuts, completes and tests path text, and matches names against wildcard patterns. Both slashes
 * count as separators throughout, but a folder completed here closes with a backslash. FolderOf
 * and FileNameOf cut at the same place, so their results joined give the path back; both are views
 * into the caller's text and must not outlive it.
 */
#include "platform/paths.h"

namespace qel {
namespace {

constexpr bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }
constexpr bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

std::size_t LastSeparator(TextView path) { return path.find_last_of(u"\\/"); }

// "*" takes any run and "?" any one character. The last star is retried one character further on
// each mismatch, which keeps the work linear in practice and never recursive.
bool MatchesPlain(TextView name, TextView pattern) {
    std::size_t n = 0, p = 0;
    std::size_t starAt = TextView::npos, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starAt != TextView::npos) {
            // For "a*bc" against "abbc" the star first takes nothing, "c" fails on the second "b",
            // and the retry lets the star take one "b" and succeeds.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

}  // namespace

bool IsAbsolutePath(TextView path) {
    if (!path.empty() && IsSeparator(path[0])) return true;
    // The drive alone is enough: "c:save.dat" counts although no separator follows.
    return path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == u':';
}

TextView FolderOf(TextView path) {
    const std::size_t at = LastSeparator(path);
    return at == TextView::npos ? TextView{} : path.substr(0, at + 1);
}

TextView FileNameOf(TextView path) {
    const std::size_t at = LastSeparator(path);
    return at == TextView::npos ? path : path.substr(at + 1);
}

Text AsFolder(TextView path) {
    Text folder{path};
    // An empty path stays empty; a backslash added to it would name the root.
    if (folder.empty()) return folder;
    if (folder.back() == u'/') {
        folder.back() = u'\\';
    } else if (folder.back() != u'\\') {
        folder += u'\\';
    }
    return folder;
}

bool ClimbsOut(TextView path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of(u"\\/", start);
        if (end == TextView::npos) end = path.size();
        // Whole components are compared, so "a..b" passes while "a\..\b" is caught.
        if (path.substr(start, end - start) == u"..") return true;
        start = end + 1;
    }
    return false;
}

bool MatchesWildcard(TextView name, TextView pattern) {
    if (MatchesPlain(name, pattern)) return true;
    // Windows lets "x.*" match "x" itself, so "*.*" takes every name; and "x." names no extension.
    if (pattern.ends_with(u".*")) return MatchesPlain(name, pattern.substr(0, pattern.size() - 2));
    // "readme." takes "readme" but not "readme.txt", whose dot leaves only the plain match above.
    if (pattern.ends_with(u'.') && !Contains(name, u'.')) {
        return MatchesPlain(name, pattern.substr(0, pattern.size() - 1));
    }
    return false;
}

}  // namespace qel
