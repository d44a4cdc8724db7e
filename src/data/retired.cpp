#include "data/retired.h"

#include <vector>

namespace qel::Definitions {

namespace {
std::vector<std::shared_ptr<const void>>& Bin() {
    // Never destroyed: lists that are torn down at exit may still retire into it.
    static auto* bin = new std::vector<std::shared_ptr<const void>>;
    return *bin;
}
}  // namespace

void Retire(std::shared_ptr<const void> object) { Bin().push_back(std::move(object)); }
void ReleaseRetired() {
    // Freeing a record can retire what it held, so empty the bin until it stays empty.
    while (!Bin().empty()) {
        auto released = std::move(Bin());
        Bin().clear();
    }
}
int RetiredCount() { return static_cast<int>(Bin().size()); }

}  // namespace qel::Definitions
