#include "platform/folder_cache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <unordered_map>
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

    const std::vector<Entry>& entries() const { return entries_; }

private:
    void Load(const Stamp& stamp) {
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

class FolderCache {
public:
    Found Find(TextView path, bool withNames) {
        std::lock_guard lock{mutex_};
        if (path == u"\\") return {Kind::Folder, "/", {}};
        const std::size_t cut = path.rfind(u'\\');
        const TextView name = path.substr(cut + 1);
        Listing* folder = FolderListing(path.substr(0, cut + 1));
        const Entry* entry = folder ? folder->Find(name) : nullptr;
        if (!entry) return withNames ? Found{Kind::Missing, SpelledAsFarAsExists(path), {}} : Found{};
        const Kind kind = entry->isFolder ? Kind::Folder : Kind::File;
        if (!withNames) return {kind, {}, {}};
        return {kind, HostJoin(folder->hostFolder(), entry->hostName), entry->name};
    }

    std::vector<Listed> Entries(TextView path) {
        std::lock_guard lock{mutex_};
        Listing* folder = FolderListing(path == u"\\" ? Text{path} : Concat(path, u"\\"));
        std::vector<Listed> names;
        if (!folder) return names;
        names.reserve(folder->entries().size());
        for (const Entry& entry : folder->entries()) names.push_back({entry.name, entry.isFolder});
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
        folders_.clear();
        const auto parent = listings_.find(HostParent(hostFolder));
        if (parent != listings_.end()) parent->second.MarkStale();
    }

private:
    // `folderPath` is normalised and ends in a backslash.
    Listing* FolderListing(TextView folderPath) {
        if (const auto known = folders_.find(folderPath); known != folders_.end()) {
            if (Listing* listing = Validated(known->second)) return listing;
            folders_.erase(known);
        }
        Listing* listing = nullptr;
        if (folderPath == u"\\") {
            listing = Validated("/");
        } else {
            const TextView withoutEnd = folderPath.substr(0, folderPath.size() - 1);
            const std::size_t cut = withoutEnd.rfind(u'\\');
            Listing* parent = FolderListing(withoutEnd.substr(0, cut + 1));
            const Entry* entry = parent ? parent->Find(withoutEnd.substr(cut + 1)) : nullptr;
            if (entry && entry->isFolder) listing = Validated(HostJoin(parent->hostFolder(), entry->hostName));
        }
        if (listing) folders_.emplace(Text{folderPath}, listing->hostFolder());
        return listing;
    }

    Listing* Validated(const std::string& hostFolder) {
        auto found = listings_.find(hostFolder);
        if (found == listings_.end()) found = listings_.emplace(hostFolder, Listing{hostFolder}).first;
        if (found->second.Refresh(false)) return &found->second;
        listings_.erase(found);
        return nullptr;
    }

    std::string SpelledAsFarAsExists(TextView path) {
        std::string host = "/";
        bool exists = true;
        std::size_t start = 1;
        while (start <= path.size()) {
            std::size_t end = path.find(u'\\', start);
            if (end == TextView::npos) end = path.size();
            const TextView part = path.substr(start, end - start);
            const Entry* entry = nullptr;
            if (exists) {
                Listing* folder = Validated(host);
                entry = folder ? folder->Find(part) : nullptr;
                exists = entry && entry->isFolder;
            }
            host = HostJoin(host, entry ? entry->hostName : EncodeName(part));
            start = end + 1;
        }
        return host;
    }

    std::mutex mutex_;
    std::uint64_t changes_ = 0;
    std::unordered_map<std::string, Listing> listings_;
    std::unordered_map<Text, std::string, TextHash, CaseBlindEqual> folders_;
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
