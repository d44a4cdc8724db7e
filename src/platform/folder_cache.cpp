#include "platform/folder_cache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/host_names.h"

namespace qel::host {
namespace {

using Clock = std::chrono::steady_clock;

// Changes made by other programs are noticed within this time.
constexpr auto kRecheckAfter = std::chrono::milliseconds{500};
// A folder changed this recently may change again within the same tick of a coarse clock.
constexpr std::int64_t kCoarseTickNs = 2'000'000'000;

constexpr char16_t UpperCase(char16_t c) {
    const bool lower = (c >= u'a' && c <= u'z') || (c >= u'ａ' && c <= u'ｚ');
    return lower ? static_cast<char16_t>(c - 0x20) : c;
}

// The order of Windows listings: by upper case, code unit by code unit.
bool ListsBefore(TextView a, TextView b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t x = UpperCase(a[i]), y = UpperCase(b[i]);
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

std::int64_t Nanoseconds(const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; }

std::int64_t WallClockNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return Nanoseconds(now);
}

// Counts every load and every loss of a listing, so that a folder's spellings worked out before
// are known to be worth asking again.
std::uint64_t listingChanges = 0;

struct Entry {
    Text name;
    std::string hostName;
    bool isFolder = false;
};

struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> StampOf(const std::string& hostFolder) {
    struct stat info {};
    if (stat(hostFolder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::nullopt;
    return Stamp{info.st_dev, info.st_ino, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

bool IsFolderEntry(const std::string& hostFolder, const dirent& item) {
    if (item.d_type == DT_DIR) return true;
    if (item.d_type != DT_LNK && item.d_type != DT_UNKNOWN) return false;
    struct stat info {};
    return stat(HostJoin(hostFolder, item.d_name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

class Listing {
public:
    explicit Listing(std::string hostFolder) : hostFolder_(std::move(hostFolder)) {}

    const std::string& hostFolder() const { return hostFolder_; }

    /// False when the folder no longer exists.
    bool Refresh(bool force) {
        const auto now = Clock::now();
        if (!force && !stale_ && now - checkedAt_ < kRecheckAfter) return true;
        const auto stamp = StampOf(hostFolder_);
        if (!stamp) return false;
        checkedAt_ = now;
        const bool recentlyChanged = listedAtNs_ - stamp->modified < kCoarseTickNs;
        if (force || stale_ || !(*stamp == stamp_) || recentlyChanged) Load(*stamp);
        return true;
    }

    void MarkStale() { stale_ = true; }

    const Entry* Find(TextView name) {
        const auto found = index_.find(name);
        if (found == index_.end()) return readable_ ? nullptr : Probe(name);
        // Twins that differ only in case sit together; the one spelled as asked wins.
        for (std::size_t i = found->second; i < entries_.size() && EqualsIgnoringCase(entries_[i].name, name); ++i) {
            if (entries_[i].name == name) return &entries_[i];
        }
        return &entries_[found->second];
    }

    /// Every entry that the name matches: the one spelled as asked, then its twins in listing order.
    std::vector<const Entry*> Spellings(TextView name) {
        std::vector<const Entry*> spellings;
        const Entry* first = Find(name);
        if (!first) return spellings;
        spellings.push_back(first);
        const auto found = index_.find(name);
        if (found == index_.end()) return spellings;
        for (std::size_t i = found->second; i < entries_.size() && EqualsIgnoringCase(entries_[i].name, name); ++i) {
            if (&entries_[i] != first) spellings.push_back(&entries_[i]);
        }
        return spellings;
    }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    void Load(const Stamp& stamp) {
        ++listingChanges;
        stamp_ = stamp;
        stale_ = false;
        listedAtNs_ = WallClockNs();
        entries_.clear();
        index_.clear();
        DIR* folder = opendir(hostFolder_.c_str());
        readable_ = folder != nullptr;
        if (!readable_) return;
        while (const dirent* item = readdir(folder)) {
            const std::string_view hostName = item->d_name;
            if (hostName == "." || hostName == "..") continue;
            entries_.push_back({DecodeName(hostName), std::string{hostName}, IsFolderEntry(hostFolder_, *item)});
        }
        closedir(folder);
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return ListsBefore(a.name, b.name); });
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].name, i);
    }

    // A folder that may be passed through but not read: the name is tried as written.
    const Entry* Probe(TextView name) {
        const std::string hostName = EncodeName(name);
        struct stat info {};
        if (stat(HostJoin(hostFolder_, hostName).c_str(), &info) != 0) return nullptr;
        entries_.push_back({Text{name}, hostName, S_ISDIR(info.st_mode)});
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].name, i);
        return &entries_.back();
    }

    std::string hostFolder_;
    Stamp stamp_;
    bool stale_ = true;
    bool readable_ = false;
    Clock::time_point checkedAt_{};
    std::int64_t listedAtNs_ = 0;
    std::vector<Entry> entries_;
    std::unordered_map<Text, std::size_t, TextHash, CaseBlindEqual> index_;
};

// A folder of the engine may be several folders of the host, when the host holds spellings of a
// name that differ only in letter case ("Data" and "DATA"). All of them are looked in, in a fixed
// order: at each step of the path the spelling asked for first, then its twins in the order of the
// folder's listing; and everything under an earlier folder before anything under a later one. A
// name found in an earlier folder hides the same name, in any case, in a later one.
class FolderCache {
public:
    Found Find(TextView path, bool withNames) {
        std::lock_guard lock{mutex_};
        if (path == u"\\") return {Kind::Folder, "/", {}};
        const std::size_t cut = path.rfind(u'\\');
        const TextView name = path.substr(cut + 1);
        for (Listing* folder : FolderListings(path.substr(0, cut + 1))) {
            const Entry* entry = folder->Find(name);
            if (!entry) continue;
            const Kind kind = entry->isFolder ? Kind::Folder : Kind::File;
            if (!withNames) return {kind, {}, {}};
            return {kind, HostJoin(folder->hostFolder(), entry->hostName), entry->name};
        }
        return withNames ? Found{Kind::Missing, SpelledAsFarAsExists(path), {}} : Found{};
    }

    std::vector<Listed> Entries(TextView path) {
        std::lock_guard lock{mutex_};
        const std::vector<Listing*> folders = FolderListings(path == u"\\" ? Text{path} : Concat(path, u"\\"));
        std::vector<Listed> names;
        std::unordered_set<Text, TextHash, CaseBlindEqual> earlier;
        for (const Listing* folder : folders) {
            const std::size_t before = names.size();
            for (const Entry& entry : folder->entries()) {
                if (!earlier.contains(entry.name)) names.push_back({entry.name, entry.isFolder});
            }
            if (folders.size() == 1) break;
            for (std::size_t i = before; i < names.size(); ++i) earlier.insert(names[i].name);
        }
        if (folders.size() > 1) {
            std::stable_sort(names.begin(), names.end(),
                             [](const Listed& a, const Listed& b) { return ListsBefore(a.name, b.name); });
        }
        return names;
    }

    std::uint64_t changes() {
        std::lock_guard lock{mutex_};
        return changes_;
    }

    void FolderChanged(const std::string& hostFolder) {
        std::lock_guard lock{mutex_};
        ++changes_;
        const auto found = listings_.find(hostFolder);
        if (found != listings_.end()) found->second.MarkStale();
    }

    void TreeChanged(const std::string& hostFolder) {
        std::lock_guard lock{mutex_};
        ++changes_;
        const std::string below = HostJoin(hostFolder, "");
        std::erase_if(listings_,
                      [&](const auto& item) { return item.first == hostFolder || item.first.starts_with(below); });
        ++listingChanges;
        folders_.clear();
        const auto parent = listings_.find(HostParent(hostFolder));
        if (parent != listings_.end()) parent->second.MarkStale();
    }

private:
    struct Spelled {
        std::vector<Listing*> listings;
        /// The count of listing changes when they were worked out.
        std::uint64_t changes = 0;
    };

    // `folderPath` is normalised and ends in a backslash. Empty when no such folder exists.
    const std::vector<Listing*>& FolderListings(TextView folderPath) {
        if (const auto known = folders_.find(folderPath); known != folders_.end()) {
            if (IsCurrent(known->second)) return known->second.listings;
            folders_.erase(known);
        }
        std::vector<Listing*> listings;
        if (folderPath == u"\\") {
            if (Listing* root = Validated("/")) listings.push_back(root);
        } else {
            const TextView withoutEnd = folderPath.substr(0, folderPath.size() - 1);
            const std::size_t cut = withoutEnd.rfind(u'\\');
            const TextView name = withoutEnd.substr(cut + 1);
            const std::vector<Listing*> parents = FolderListings(withoutEnd.substr(0, cut + 1));
            for (Listing* parent : parents) {
                for (const Entry* entry : parent->Spellings(name)) {
                    if (!entry->isFolder) continue;
                    if (Listing* listing = Validated(HostJoin(parent->hostFolder(), entry->hostName))) {
                        listings.push_back(listing);
                    }
                }
            }
        }
        static const std::vector<Listing*> kNone;
        if (listings.empty()) return kNone;
        Spelled& spelled = folders_[Text{folderPath}];
        spelled = {std::move(listings), listingChanges};
        return spelled.listings;
    }

    // True while no listing has been loaded or lost since the spellings were worked out; the
    // listings themselves are brought up to date on the way.
    bool IsCurrent(const Spelled& spelled) {
        if (spelled.changes != listingChanges) return false;
        for (Listing* listing : spelled.listings) {
            if (!listing->Refresh(false)) {
                const std::string gone = listing->hostFolder();
                listings_.erase(gone);
                ++listingChanges;
                return false;
            }
        }
        return spelled.changes == listingChanges;
    }

    Listing* Validated(const std::string& hostFolder) {
        auto found = listings_.find(hostFolder);
        if (found == listings_.end()) found = listings_.emplace(hostFolder, Listing{hostFolder}).first;
        if (found->second.Refresh(false)) return &found->second;
        listings_.erase(found);
        ++listingChanges;
        return nullptr;
    }

    // The first spelling of the deepest folder that exists, then the rest as written.
    std::string SpelledAsFarAsExists(TextView path) {
        std::size_t start = 1;
        while (start <= path.size()) {
            const std::size_t end = path.find(u'\\', start);
            if (end == TextView::npos || FolderListings(path.substr(0, end + 1)).empty()) break;
            start = end + 1;
        }
        // Asked again last, so that no later look-up can take away a listing in use here.
        const std::vector<Listing*>& deepest = FolderListings(path.substr(0, start));
        std::size_t end = path.find(u'\\', start);
        if (end == TextView::npos) end = path.size();
        // What exists at the next step (a file where a folder was wanted) keeps its spelling too.
        const TextView part = path.substr(start, end - start);
        std::string host = deepest.empty() ? HostJoin("/", EncodeName(part))
                                           : HostJoin(deepest.front()->hostFolder(), EncodeName(part));
        for (Listing* listing : deepest) {
            if (const Entry* entry = listing->Find(part)) {
                host = HostJoin(listing->hostFolder(), entry->hostName);
                break;
            }
        }
        for (start = end + 1; start <= path.size(); start = end + 1) {
            end = path.find(u'\\', start);
            if (end == TextView::npos) end = path.size();
            host = HostJoin(host, EncodeName(path.substr(start, end - start)));
        }
        return host;
    }

    std::mutex mutex_;
    std::uint64_t changes_ = 0;
    std::unordered_map<std::string, Listing> listings_;
    // Keyed by the path as asked, since the spelling asked for decides the order.
    std::unordered_map<Text, Spelled, TextHash, TextEqual> folders_;
};

// Never destroyed, so that objects with static lifetimes may still touch files as they go.
FolderCache& Cache() {
    static auto* const cache = new FolderCache;
    return *cache;
}

}  // namespace

Found Find(TextView normalisedPath, bool withNames) { return Cache().Find(normalisedPath, withNames); }
Kind KindOf(TextView normalisedPath) { return Cache().Find(normalisedPath, false).kind; }
std::vector<Listed> ListingOf(TextView normalisedFolder) { return Cache().Entries(normalisedFolder); }
std::uint64_t ChangesMade() { return Cache().changes(); }
void FolderChanged(const std::string& hostFolder) { Cache().FolderChanged(hostFolder); }
void TreeChanged(const std::string& hostFolder) { Cache().TreeChanged(hostFolder); }

}  // namespace qel::host
