#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/errors.h"
#include "base/text.h"

namespace qel {

/// Values in order of insertion, reached by 1-based position or by a key that ignores letter case.
/// A value keeps its address until it is removed, and a walk survives additions and removals.
template <class T>
class KeyedList {
    struct Entry {
        Text key;
        std::uint64_t serial;
        T value;
        /// Whether the key reaches this entry: false for one added under a key already taken.
        bool indexed = false;
    };

public:
    int Count() const { return static_cast<int>(entries_.size()); }
    bool Contains(TextView key) const { return index_.contains(key); }

    /// Appends. When the key is taken, the value is reached by position only.
    T& Add(TextView key, T value) {
        entries_.push_back(std::unique_ptr<Entry>(new Entry{Text{key}, ++lastSerial_, std::move(value)}));
        Entry& entry = *entries_.back();
        entry.indexed = index_.emplace(entry.key, &entry).second;
        return entry.value;
    }
    /// Appends under a key that must be free: a taken key is a RangeError, and nothing is added.
    T& AddNew(TextView key, T value) {
        if (Contains(key)) throw RangeError{u"the key is taken"};
        return Add(key, std::move(value));
    }

    /// Null when absent.
    T* Find(TextView key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->value;
    }
    /// 0 when absent.
    int PositionOf(TextView key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? 0 : static_cast<int>(IndexAfter(found->second->serial));
    }

    // RangeError for a position outside 1..Count().
    T& At(int position) const { return EntryAt(position).value; }
    const Text& KeyAt(int position) const { return EntryAt(position).key; }
    /// What Find(key) gives when the entry at `position` (which may be out of range) is the one
    /// that `key`, spelled exactly as its own, reaches; null otherwise. It spares the hash when the
    /// position is known.
    T* FindAt(TextView key, int position) const {
        if (position < 1 || position > Count()) return nullptr;
        Entry& entry = *entries_[static_cast<std::size_t>(position - 1)];
        return entry.indexed && entry.key == key ? &entry.value : nullptr;
    }
    void RemoveAt(int position) {
        const Entry& entry = EntryAt(position);
        const auto found = index_.find(entry.key);
        if (found != index_.end() && found->second == &entry) index_.erase(found);
        entries_.erase(entries_.begin() + (position - 1));
    }

    /// False when absent.
    bool Remove(TextView key) {
        const int position = PositionOf(key);
        if (position > 0) RemoveAt(position);
        return position > 0;
    }
    void Clear() {
        index_.clear();
        entries_.clear();
    }

    struct End {};
    class Walk {
    public:
        explicit Walk(const KeyedList& list) : list_(&list) { Remember(); }
        T& operator*() const { return list_->entries_[index_]->value; }
        bool operator==(End) const { return index_ >= list_->entries_.size(); }
        Walk& operator++() {
            const bool inPlace = *this != End{} && list_->entries_[index_]->serial == serial_;
            index_ = inPlace ? index_ + 1 : list_->IndexAfter(serial_);
            Remember();
            return *this;
        }

    private:
        void Remember() {
            if (*this != End{}) serial_ = list_->entries_[index_]->serial;
        }
        const KeyedList* list_;
        std::size_t index_ = 0;
        std::uint64_t serial_ = 0;
    };
    Walk begin() const { return Walk{*this}; }
    End end() const { return {}; }

private:
    Entry& EntryAt(int position) const {
        if (position < 1 || position > Count()) throw RangeError{u"no such position in the list"};
        return *entries_[static_cast<std::size_t>(position - 1)];
    }
    std::size_t IndexAfter(std::uint64_t serial) const {
        const auto isNotLater = [serial](const auto& entry) { return entry->serial <= serial; };
        return static_cast<std::size_t>(std::partition_point(entries_.begin(), entries_.end(), isNotLater) -
                                        entries_.begin());
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<TextView, Entry*, TextHash, CaseBlindEqual> index_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace qel
