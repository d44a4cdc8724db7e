// The program-wide lists of definitions: records in order of definition, found by name
// without regard to letter case, at addresses that stay valid while script runs.
#pragma once

#include <memory>

#include "base/keyed_list.h"
#include "base/text.h"
#include "data/definition_names.h"
#include "data/key_or_position.h"
#include "data/retired.h"

namespace qel {

/// `T` has a public `Name`. Records are never freed while in use: Delete and Clear retire them,
/// and only the destruction of the list itself frees them.
template <class T>
class DefinitionList {
public:
    DefinitionList() = default;
    DefinitionList(const DefinitionList&) = delete;
    DefinitionList& operator=(const DefinitionList&) = delete;

    /// Makes a record with that name at the end. The name should not be taken yet (loaders check);
    /// when it is, the record is reached by position only.
    T& Add(TextView name) {
        auto record = std::make_unique<T>();
        record->Name = Text{name};
        ++Definitions::NamesVersion;
        return *records_.Add(name, std::move(record));
    }
    int Count() const { return records_.Count(); }
    /// The record at a 1-based position or under a name; null when there is none.
    T* Item(KeyOrPosition index) const {
        const auto* slot = index.In(records_);
        return slot ? slot->get() : nullptr;
    }
    bool IsDefined(KeyOrPosition index) const { return Item(index) != nullptr; }
    /// The position of a record; 0 when it is not in the list.
    int PositionOf(TextView name) const { return records_.PositionOf(name); }

    /// RangeError when the index names no record.
    void Delete(KeyOrPosition index) {
        const int position = index.IsPosition() ? index.Position() : records_.PositionOf(index.Key());
        if (position < 1 || position > Count()) throw RangeError{u"no such definition"};
        Definitions::Retire(std::move(records_.At(position)));
        records_.RemoveAt(position);
        ++Definitions::NamesVersion;
    }
    void Clear() {
        while (Count() > 0) Delete(Count());
    }

protected:
    KeyedList<std::unique_ptr<T>> records_;
};

}  // namespace qel
