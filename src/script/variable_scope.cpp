#include <bit>
#include <charconv>

#include "base/errors.h"
#include "script/variables.h"

namespace qel {

struct VariableScope::Entry {
    /// The name as first added, which the maps of texts view (the variable's own name may later
    /// change its letter case); empty for an element kept by its number.
    Text key;
    VarData data;
    Entry* previous = nullptr;
    Entry* next = nullptr;
    ArrayList* array = nullptr;
    Entry* previousInArray = nullptr;
    Entry* nextInArray = nullptr;
};

/// Entries by their place, in blocks that double in size, so that an entry keeps its address, the
/// place is found with a few operations on bits, and a small array stays small.
class VariableScope::EntryRun {
public:
    std::size_t size() const { return size_; }
    Entry& operator[](std::size_t place) const {
        const std::size_t shifted = place + kFirstBlock;
        const std::size_t block = BlockOf(shifted);
        return blocks_[block][shifted - (kFirstBlock << block)];
    }
    Entry& emplace_back() {
        const std::size_t shifted = size_ + kFirstBlock;
        const std::size_t block = BlockOf(shifted);
        if (block == blocks_.size()) blocks_.push_back(std::make_unique<Entry[]>(kFirstBlock << block));
        ++size_;
        return blocks_[block][shifted - (kFirstBlock << block)];
    }

private:
    static constexpr std::size_t kFirstBlockBits = 3;
    static constexpr std::size_t kFirstBlock = std::size_t{1} << kFirstBlockBits;
    /// The block of a place plus kFirstBlock. That sum is never below kFirstBlock; the "|" says so to
    /// the reader (and to the analyser), so the block is never negative.
    static std::size_t BlockOf(std::size_t shifted) {
        return static_cast<std::size_t>(std::bit_width(shifted | kFirstBlock)) - kFirstBlockBits - 1;
    }
    std::vector<std::unique_ptr<Entry[]>> blocks_;
    std::size_t size_ = 0;
};

/// The variables whose names begin with the same text before their first "[": an array's elements.
/// Each is found by what follows that "[", so that looking an element up never hashes its array's
/// name with it, and a whole-number index needs no text at all.
struct VariableScope::ArrayList {
    Text base;
    Entry* first = nullptr;
    Entry* last = nullptr;
    int count = 0;
    /// Elements whose index is a whole number in its plain form, by that number: those of the run
    /// filled from 1 upward by their place in the run, any other in a map's nodes, both of which
    /// keep their addresses. No index is in both. A place of the run whose element was removed
    /// holds an entry of no array.
    EntryRun run;
    std::unordered_map<std::int64_t, Entry> scattered;
    /// The others, by the text after the "[", which the entry's key holds.
    std::unordered_map<TextView, std::unique_ptr<Entry>, NameHash, NameEqual> others;

    Entry* Slot(TextView rest);
    bool InRun(std::int64_t index) const { return index >= 1 && static_cast<std::uint64_t>(index) <= run.size(); }
    Entry* FindWhole(std::int64_t index) const;
    /// A blank entry for a new element of that index; null when the index has one.
    Entry* MakeWhole(std::int64_t index);
    void EraseWhole(std::int64_t index);
};

VariableScope::Entry* VariableScope::ArrayList::FindWhole(std::int64_t index) const {
    // A record is lent for writing from a list read as constant, as the maps of pointers lend theirs.
    if (InRun(index)) {
        const Entry& entry = run[static_cast<std::size_t>(index - 1)];
        return entry.array != nullptr ? const_cast<Entry*>(&entry) : nullptr;
    }
    const auto found = scattered.find(index);
    return found == scattered.end() ? nullptr : const_cast<Entry*>(&found->second);
}

VariableScope::Entry* VariableScope::ArrayList::MakeWhole(std::int64_t index) {
    if (InRun(index)) {
        Entry& entry = run[static_cast<std::size_t>(index - 1)];
        if (entry.array != nullptr) return nullptr;
        entry = Entry{};
        return &entry;
    }
    if (static_cast<std::uint64_t>(index) == run.size() + 1 && !scattered.contains(index)) return &run.emplace_back();
    const auto [slot, made] = scattered.try_emplace(index);
    return made ? &slot->second : nullptr;
}

void VariableScope::ArrayList::EraseWhole(std::int64_t index) {
    if (InRun(index)) {
        run[static_cast<std::size_t>(index - 1)] = Entry{};
        return;
    }
    scattered.erase(index);
}

namespace {

/// The array a name belongs to and the rest of the name after its first "[", or none.
struct ElementParts {
    TextView base;
    TextView rest;
};
std::optional<ElementParts> PartsOf(TextView name) {
    const std::size_t bracket = name.find(u'[');
    if (bracket == TextView::npos) return std::nullopt;
    return ElementParts{name.substr(0, bracket), name.substr(bracket + 1)};
}

/// The index of "12]" or "-3]": a whole number written as such a number is written plainly, with
/// no sign on zero and no leading zero; none for any other text.
std::optional<std::int64_t> WholeIndexOf(TextView rest) {
    constexpr std::size_t kMaxDigits = 18;
    if (rest.size() < 2 || rest.back() != u']') return std::nullopt;
    TextView digits = rest.substr(0, rest.size() - 1);
    const bool negative = digits.front() == u'-';
    if (negative) digits.remove_prefix(1);
    if (digits.empty() || digits.size() > kMaxDigits) return std::nullopt;
    if (digits.front() == u'0' && (digits.size() > 1 || negative)) return std::nullopt;
    std::int64_t number = 0;
    for (const char16_t c : digits) {
        if (!IsDigit(c)) return std::nullopt;
        number = number * 10 + (c - u'0');
    }
    return negative ? -number : number;
}

}  // namespace

VariableScope::Entry* VariableScope::ArrayList::Slot(TextView rest) {
    if (const auto whole = WholeIndexOf(rest)) return FindWhole(*whole);
    const auto found = others.find(rest);
    return found == others.end() ? nullptr : found->second.get();
}

VariableScope::VariableScope() = default;
VariableScope::~VariableScope() = default;

VarData& VariableScope::Iterator::operator*() const { return entry_->data; }

VariableScope::Iterator& VariableScope::Iterator::operator++() {
    entry_ = entry_->next;
    return *this;
}

VariableScope::Iterator VariableScope::begin() const { return Iterator{first_}; }

VarData* VariableScope::Find(TextView name) const { return Find(name, HashIgnoringCase(name)); }

VarData* VariableScope::Find(TextView name, std::uint32_t hash) const {
    if (const auto parts = PartsOf(name)) {
        const auto array = arrays_.find(parts->base);
        if (array == arrays_.end()) return nullptr;
        Entry* entry = array->second->Slot(parts->rest);
        return entry == nullptr ? nullptr : &entry->data;
    }
    const auto found = index_.find(HashedName{name, hash});
    return found == index_.end() ? nullptr : &found->second->data;
}

VarData* VariableScope::FindElement(TextView base, std::int64_t index) const {
    const ArrayList* array = FindArray(base);
    return array == nullptr ? nullptr : FindElement(*array, index);
}

const VariableScope::ArrayList* VariableScope::FindArray(TextView base) const {
    const auto array = arrays_.find(base);
    return array == arrays_.end() ? nullptr : array->second.get();
}

VarData* VariableScope::FindElement(const ArrayList& array, std::int64_t index) {
    Entry* entry = array.FindWhole(index);
    return entry == nullptr ? nullptr : &entry->data;
}

VarData& VariableScope::Add(TextView name, Value value) {
    if (!Script::IsElementName(name)) ++Script::VariableEpoch;
    const auto parts = PartsOf(name);
    const auto whole = parts ? WholeIndexOf(parts->rest) : std::nullopt;
    std::unique_ptr<Entry> entry;
    Entry* added = nullptr;
    const auto fill = [&](Entry& made) {
        // An element kept by its number needs no key of text.
        if (!whole) made.key = Text{name};
        made.data.Name = Text{name};
        made.data.value = std::move(value);
        added = &made;
    };
    if (!whole) {
        entry = std::make_unique<Entry>();
        fill(*entry);
    }

    if (!parts) {
        if (!index_.emplace(TextView{added->key}, std::move(entry)).second) {
            throw RangeError{u"the variable exists already"};
        }
    } else {
        ArrayList& list = ArrayListOf(parts->base);
        bool inserted = false;
        if (whole) {
            Entry* made = list.MakeWhole(*whole);
            inserted = made != nullptr;
            if (inserted) fill(*made);
        } else {
            inserted =
                list.others.emplace(TextView{added->key}.substr(parts->base.size() + 1), std::move(entry)).second;
        }
        if (!inserted) throw RangeError{u"the variable exists already"};
        // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): fill set it, or the throw was taken
        LinkToArray(*added, list);
    }
    LinkLast(*added);
    return added->data;
}

VariableScope::ArrayList& VariableScope::ArrayListOf(TextView base) {
    auto found = arrays_.find(base);
    if (found == arrays_.end()) {
        auto made = std::make_unique<ArrayList>();
        made->base = Text{base};
        // The key views the text that the list owns, so that it outlives the first element.
        const TextView key = made->base;
        found = arrays_.emplace(key, std::move(made)).first;
    }
    return *found->second;
}

void VariableScope::LinkToArray(Entry& added, ArrayList& list) {
    added.array = &list;
    added.previousInArray = list.last;
    (list.last != nullptr ? list.last->nextInArray : list.first) = &added;
    list.last = &added;
    ++list.count;
}

void VariableScope::LinkLast(Entry& added) {
    added.previous = last_;
    (last_ != nullptr ? last_->next : first_) = &added;
    last_ = &added;
    ++count_;
}

VarData& VariableScope::AddWholeElement(TextView base, std::int64_t index, TextView name, Value value,
                                        const ArrayList* known) {
    ArrayList& list = known != nullptr ? *const_cast<ArrayList*>(known) : ArrayListOf(base);
    Entry* added = list.MakeWhole(index);
    if (added == nullptr) throw RangeError{u"the variable exists already"};
    added->data.Name.assign(name);
    added->data.value = std::move(value);
    LinkToArray(*added, list);
    LinkLast(*added);
    return added->data;
}

void VariableScope::Unlink(Entry* entry) {
    (entry->previous != nullptr ? entry->previous->next : first_) = entry->next;
    (entry->next != nullptr ? entry->next->previous : last_) = entry->previous;
    if (ArrayList* list = entry->array) {
        (entry->previousInArray != nullptr ? entry->previousInArray->nextInArray : list->first) = entry->nextInArray;
        (entry->nextInArray != nullptr ? entry->nextInArray->previousInArray : list->last) = entry->previousInArray;
        --list->count;
    }
    --count_;
}

bool VariableScope::Remove(TextView name) {
    if (const auto parts = PartsOf(name)) {
        const auto array = arrays_.find(parts->base);
        if (array == arrays_.end()) return false;
        ArrayList& list = *array->second;
        Entry* entry = list.Slot(parts->rest);
        if (entry == nullptr) return false;
        ++Script::VariableEpoch;
        Unlink(entry);
        if (const auto whole = WholeIndexOf(parts->rest)) {
            list.EraseWhole(*whole);
            return true;
        }
        // The key of the text map views the entry's key, so the entry goes after its slot.
        const auto found = list.others.find(parts->rest);
        const std::unique_ptr<Entry> removed = std::move(found->second);
        list.others.erase(found);
        return true;
    }
    const auto found = index_.find(name);
    if (found == index_.end()) return false;
    ++Script::VariableEpoch;
    Unlink(found->second.get());
    index_.erase(found);
    return true;
}

bool VariableScope::RemoveWithElements(TextView name) {
    if (!Remove(name)) return false;
    for (VarData* element : ElementsOf(name)) Remove(Text{element->Name});
    return true;
}

void VariableScope::Clear() {
    ++Script::VariableEpoch;
    index_.clear();
    arrays_.clear();
    first_ = last_ = nullptr;
    count_ = 0;
}

std::vector<VarData*> VariableScope::ElementsOf(TextView base) const {
    std::vector<VarData*> elements;
    const auto found = arrays_.find(base);
    if (found == arrays_.end()) return elements;
    elements.reserve(static_cast<std::size_t>(found->second->count));
    for (Entry* entry = found->second->first; entry != nullptr; entry = entry->nextInArray) {
        elements.push_back(&entry->data);
    }
    return elements;
}

int VariableScope::CountElementsOf(TextView base) const {
    const auto found = arrays_.find(base);
    return found == arrays_.end() ? 0 : found->second->count;
}

}  // namespace qel
