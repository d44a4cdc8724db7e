#pragma once

#include <cstddef>
#include <utility>

namespace qel {

/// Swaps into each place the first of the remaining elements that nothing comes `before`.
/// It is not stable, and its order of ties shows on screen and decides the order of dice.
template <class Sequence, class Before>
void ExchangeSort(Sequence& elements, Before before) {
    for (std::size_t place = 0; place + 1 < elements.size(); ++place) {
        std::size_t best = place;
        for (std::size_t i = place + 1; i < elements.size(); ++i) {
            if (before(elements[i], elements[best])) best = i;
        }
        if (best != place) std::swap(elements[place], elements[best]);
    }
}

}  // namespace qel
