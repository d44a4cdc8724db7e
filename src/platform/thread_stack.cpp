/*
 * Asks the thread library for the calling thread's attributes and reads the stack's lowest address
 * and size from them, giving none when a step fails.
 */
#include "platform/thread_stack.h"

#include <pthread.h>

namespace qel {

std::optional<StackExtent> ThreadStack() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return std::nullopt;
    void* low = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &low, &size) == 0;
    // Released before the result is judged, so that both returns below have freed it.
    pthread_attr_destroy(&attributes);
    if (!known || low == nullptr || size == 0) return std::nullopt;
    return StackExtent{reinterpret_cast<std::uintptr_t>(low), size};
}

}  // namespace qel
