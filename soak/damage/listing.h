// What a folder holds, to see afterwards what a run wrote, changed or removed in it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qel::soak {

struct Entry {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    bool folder = false;
    bool operator==(const Entry&) const = default;
};

/// Every file and folder under `root`, by its path relative to it with "/" between names. Links
/// are listed, never followed.
using Listing = std::map<std::string, Entry>;
Listing ListFolder(const std::filesystem::path& root);

/// "added x", "changed x", "removed x" for each path that differs, except those `allowed` answers
/// true for.
std::vector<std::string> Differences(const Listing& before, const Listing& after,
                                     const std::function<bool(const std::string& relative)>& allowed);

/// The paths directly in `folder` whose names hold `mark`.
std::vector<std::string> NamesHolding(const std::filesystem::path& folder, const std::string& mark);

}  // namespace qel::soak
