#pragma once
// Replies (and events) of xcb, which the caller frees with free(): owned, freed when they go.

#include <cstdlib>
#include <memory>

namespace pets {

template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// `reply` (null allowed), freed when the result goes.
template <typename T>
XcbReply<T> owned(T* reply) {
    return {reply, &std::free};
}

}  // namespace pets
