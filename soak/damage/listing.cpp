/*
 * Takes a snapshot of a folder tree and compares two of them, to show what happened in between.
 * ListFolder is called before and after, and Differences reads both maps by path. File system
 * errors go into error codes instead of exceptions, so a failed walk ends early with what it has.
 */
#include "listing.h"

namespace qel::soak {

namespace fs = std::filesystem;

Listing ListFolder(const fs::path& root) {
    Listing listing;
    std::error_code error;
    fs::recursive_directory_iterator it{root, fs::directory_options::skip_permission_denied, error};
    for (; !error && it != fs::recursive_directory_iterator{}; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        Entry seen;
        std::error_code ignored;
        // is_directory follows a link, so a link to a folder must be ruled out explicitly. Such a
        // link is then listed with size 0, as it is no regular file either.
        seen.folder = entry.is_directory(ignored) && !entry.is_symlink(ignored);
        if (!seen.folder) seen.size = entry.is_regular_file(ignored) ? entry.file_size(ignored) : 0;
        seen.modified = entry.last_write_time(ignored).time_since_epoch().count();
        if (seen.folder) seen.modified = 0;  // a folder's time moves with every file written in it
        listing[fs::relative(entry.path(), root, ignored).generic_string()] = seen;
    }
    return listing;
}

std::vector<std::string> Differences(const Listing& before, const Listing& after,
                                     const std::function<bool(const std::string& relative)>& allowed) {
    std::vector<std::string> found;
    for (const auto& [path, entry] : after) {
        if (allowed(path)) continue;
        const auto old = before.find(path);
        if (old == before.end()) {
            found.push_back("added " + path);
        } else if (!(old->second == entry)) {
            found.push_back("changed " + path);
        }
    }
    // The first pass sees only paths that exist afterwards, so removals need this second one.
    for (const auto& [path, entry] : before) {
        if (!allowed(path) && after.find(path) == after.end()) found.push_back("removed " + path);
    }
    return found;
}

std::vector<std::string> NamesHolding(const fs::path& folder, const std::string& mark) {
    std::vector<std::string> found;
    std::error_code error;
    for (fs::directory_iterator it{folder, error}; !error && it != fs::directory_iterator{}; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.find(mark) != std::string::npos) found.push_back(it->path().string());
    }
    return found;
}

}  // namespace qel::soak
