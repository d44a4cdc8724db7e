#include "support/folders.h"

#include <algorithm>
#include <array>

#include "platform/files.h"

namespace qel::Qel {
namespace {

bool IsRepeated(const std::vector<Text>& roots, const Text& root) {
    return std::any_of(roots.begin(), roots.end(),
                       [&](const Text& known) { return EqualsIgnoringCase(known, root) || IsSamePath(known, root); });
}

std::vector<Text> DistinctRoots(std::initializer_list<const Text*> candidates) {
    std::vector<Text> roots;
    for (const Text* root : candidates) {
        // An extra folder left empty in the settings names no folder at all, not the working one.
        if (!root->empty() && !IsRepeated(roots, *root)) roots.push_back(*root);
    }
    return roots;
}

Text FindUnder(const std::vector<Text>& roots, TextView relativePath) {
    for (const Text& root : roots) {
        Text path = Concat(root, relativePath);
        if (FileExists(path)) return path;
    }
    return {};
}

// Pictures and sounds are looked up many times a second: the roots are worked out again only
// when one of the folders changes.
struct RootCache {
    std::array<Text, 4> folders;
    std::vector<Text> roots;
    bool made = false;
};

bool HasDataFolder(TextView root) { return !root.empty() && IsFolder(Concat(root, u"Data")); }

/// The roots that have a Data folder at all, decided once for the run.
const std::vector<Text>& DataRoots() {
    static const std::vector<Text> roots = [] {
        std::vector<Text> found;
        if (HasDataFolder(ScenarioPath)) found.push_back(ScenarioPath);
        for (const Text* extra : {&ExtDataPath, &ExtDataPath2}) {
            if (!EqualsIgnoringCase(*extra, ScenarioPath) && HasDataFolder(*extra)) found.push_back(*extra);
        }
        if (!EqualsIgnoringCase(AppPath, ScenarioPath) && HasDataFolder(AppPath)) found.push_back(AppPath);
        return found;
    }();
    return roots;
}

}  // namespace

std::vector<Text> SearchRoots() {
    static RootCache cache;
    const std::array<Text, 4> folders{ScenarioPath, ExtDataPath, ExtDataPath2, AppPath};
    if (!cache.made || cache.folders != folders) {
        cache.roots = DistinctRoots({&ScenarioPath, &ExtDataPath, &ExtDataPath2, &AppPath});
        cache.folders = folders;
        cache.made = true;
    }
    return cache.roots;
}

Text FindInRoots(TextView relativePath) { return FindUnder(SearchRoots(), relativePath); }

Text FindInScenarioOrApp(TextView relativePath) {
    return FindUnder(DistinctRoots({&ScenarioPath, &AppPath}), relativePath);
}

Text SearchDataFolder(TextView name) {
    for (const Text& root : DataRoots()) {
        Text folder = Concat(root, u"Data\\", name, u"\\");
        if (IsFolder(folder)) return folder;
    }
    return {};
}

}  // namespace qel::Qel
