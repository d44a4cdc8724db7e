// What a window knows of the surfaces it presented, so that a present looks for changes only where
// they can be.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace qel::qt {

/// What the window knows of the surfaces it showed last: where each went and what has covered
/// part of it since. A surface presented again at the same place, and presented nowhere else in
/// between, can differ from what the window shows only where it was written or covered.
class ShownSurfaces {
public:
    /// The part of `surface`, presented at `at`, that may differ from what the window shows; this
    /// present takes the surface's record of writes.
    Rect Suspects(const Surface& surface, Point at) {
        const Rect touched = surface.TakeTouched();
        const auto found = std::find_if(shown_.begin(), shown_.end(),
                                        [&](const Shown& item) { return item.identity == surface.identity(); });
        const bool known = found != shown_.end() && found->at == at && found->size == surface.size() &&
                           found->takes + 1 == surface.takes();
        const Rect suspects = known ? Union(touched, found->covered) : surface.bounds();
        if (found != shown_.end()) shown_.erase(found);
        if (shown_.size() >= kMostRemembered) shown_.erase(shown_.begin());
        shown_.push_back({surface.identity(), at, surface.size(), surface.takes(), {}});
        return suspects;
    }

    /// The window's pixels in `area` now come from `surface` presented at `at`.
    void Covered(const Surface& surface, Point at, Rect area) {
        for (Shown& item : shown_) {
            if (item.identity == surface.identity() && item.at == at) continue;
            const Rect overlap = Intersection(area, Rect::At(item.at, item.size));
            if (overlap.empty()) continue;
            const Rect own{overlap.left - item.at.x, overlap.top - item.at.y, overlap.right - item.at.x,
                           overlap.bottom - item.at.y};
            item.covered = Union(item.covered, own);
        }
    }

    /// The window's pixels changed in a way that no present did.
    void Forget() { shown_.clear(); }

private:
    static constexpr std::size_t kMostRemembered = 32;
    struct Shown {
        std::uint64_t identity;
        Point at;
        Size size;
        /// The surface's count of takes just after this window took its writes.
        std::uint64_t takes;
        /// In the surface's coordinates.
        Rect covered;
    };
    std::vector<Shown> shown_;
};

}  // namespace qel::qt
