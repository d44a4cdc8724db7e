// Definitions that were replaced or removed while something may still point at them.
#pragma once

#include <memory>

namespace qel::Definitions {

/// Keeps an object alive until ReleaseRetired. Script can reload definitions while a unit, an
/// item or a running special power holds a plain pointer to the old ones.
void Retire(std::shared_ptr<const void> object);
template <class T>
void Retire(std::unique_ptr<T> object) {
    if (object) Retire(std::shared_ptr<const void>(std::move(object)));
}
/// Called by the outermost loop, when no definition can be in use.
void ReleaseRetired();
int RetiredCount();

}  // namespace qel::Definitions
