// The storage shared by the three rosters: objects in order under a key, at addresses that stay
// valid while script runs. A removed object is retired, not freed, until the outermost loop says
// that nothing can point at it any more.
#pragma once

#include <memory>
#include <vector>

#include "base/errors.h"
#include "base/keyed_list.h"
#include "base/text.h"
#include "data/key_or_position.h"

namespace qel {

template <class T>
class Roster {
public:
    /// The program's one roster of T. Never destroyed: objects may be asked for while the
    /// program's statics are torn down.
    static Roster& Instance() {
        static auto* roster = new Roster;
        return *roster;
    }

    int Count() const { return objects_.Count(); }
    /// By 1-based position or exact key (letter case ignored); null when absent.
    T* Find(KeyOrPosition index) const {
        const auto* slot = index.In(objects_);
        return slot ? slot->get() : nullptr;
    }
    /// Find(key), looking first at `guess`, where the object may still stand.
    T* Find(TextView key, int guess) const {
        if (const auto* slot = objects_.FindAt(key, guess)) return slot->get();
        return Find(KeyOrPosition{key});
    }
    /// RangeError outside 1..Count().
    T& At(int position) const { return *objects_.At(position); }
    T& Add(TextView key, std::unique_ptr<T> object) { return *objects_.Add(key, std::move(object)); }
    /// Puts an object read from a save under its ID; another object of that ID means that the save
    /// is damaged, and `complaint` says so in a RecordError.
    T& AddSaved(std::unique_ptr<T> object, TextView complaint) {
        if (Find(object->ID)) throw RecordError{Text{complaint}};
        const Text key = object->ID;
        return Add(key, std::move(object));
    }
    /// The first of the keys that `nextKey` makes in turn that no object holds.
    template <class NextKey>
    Text FreeKey(NextKey nextKey) const {
        Text key = nextKey();
        while (Find(key)) key = nextKey();
        return key;
    }
    /// False when absent.
    bool Remove(KeyOrPosition index) {
        const int position = index.IsPosition() ? index.Position() : objects_.PositionOf(index.Key());
        if (position < 1 || position > Count()) return false;
        retired_.push_back(std::move(objects_.At(position)));
        objects_.RemoveAt(position);
        return true;
    }
    /// Removes this very object wherever it stands.
    bool Remove(const T& object) {
        for (int position = 1; position <= Count(); ++position) {
            if (&At(position) == &object) return Remove(position);
        }
        return false;
    }
    void Clear() {
        while (Count() > 0) Remove(Count());
    }
    /// Frees what was removed. Only the outermost loop calls it, when no script is running.
    void ReleaseRetired() { retired_.clear(); }
    int RetiredCount() const { return static_cast<int>(retired_.size()); }
    /// The objects in order, for walks during which the roster may change.
    std::vector<T*> Snapshot() const {
        std::vector<T*> objects;
        objects.reserve(static_cast<std::size_t>(Count()));
        for (int position = 1; position <= Count(); ++position) objects.push_back(&At(position));
        return objects;
    }
    /// A walk that survives additions and removals.
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    KeyedList<std::unique_ptr<T>> objects_;
    std::vector<std::unique_ptr<T>> retired_;
};

}  // namespace qel
