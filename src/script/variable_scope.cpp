#include "base/errors.h"
#include "script/variables.h"

namespace qel {

struct VariableScope::Entry {
    /// The key as first added; the variable's own name may later change its letter case.
    Text key;
    VarData data;
    Entry* previous = nullptr;
    Entry* next = nullptr;
    ArrayList* array = nullptr;
    Entry* previousInArray = nullptr;
    Entry* nextInArray = nullptr;
};

struct VariableScope::ArrayList {
    Text base;
    Entry* first = nullptr;
    Entry* last = nullptr;
    int count = 0;
};

namespace {
/// The array a name belongs to: the text before its first "[", or none.
std::optional<TextView> BaseOf(TextView name) {
    const std::size_t bracket = name.find(u'[');
    if (bracket == TextView::npos) return std::nullopt;
    return name.substr(0, bracket);
}
}  // namespace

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
    const auto found = index_.find(HashedName{name, hash});
    return found == index_.end() ? nullptr : &found->second->data;
}

VarData& VariableScope::Add(TextView name, Value value) {
    if (!Script::IsElementName(name)) ++Script::VariableEpoch;
    auto entry = std::make_unique<Entry>();
    entry->key = Text{name};
    entry->data.Name = Text{name};
    entry->data.value = std::move(value);
    Entry* added = entry.get();
    const auto [position, inserted] = index_.emplace(TextView{added->key}, std::move(entry));
    if (!inserted) throw RangeError{u"the variable exists already"};

    added->previous = last_;
    (last_ != nullptr ? last_->next : first_) = added;
    last_ = added;

    if (const auto base = BaseOf(name)) {
        auto found = arrays_.find(*base);
        if (found == arrays_.end()) {
            auto made = std::make_unique<ArrayList>();
            made->base = Text{*base};
            // The key views the text that the list owns, so that it outlives the first element.
            const TextView key = made->base;
            found = arrays_.emplace(key, std::move(made)).first;
        }
        const std::unique_ptr<ArrayList>& list = found->second;
        added->array = list.get();
        added->previousInArray = list->last;
        (list->last != nullptr ? list->last->nextInArray : list->first) = added;
        list->last = added;
        ++list->count;
    }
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
}

bool VariableScope::Remove(TextView name) {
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
