#pragma once
// An allocator for vectors of plain values that are written before they are read (pixels being
// unpacked, a file being read in): resizing such a vector then costs no pass over the memory.
#include <memory>
#include <utility>

namespace platform {

// std::allocator, except that an element made without a value is left as the memory holds it.
template <typename T>
struct UnfilledAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UnfilledAllocator<U>;
  };
  using std::allocator<T>::allocator;
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

}  // namespace platform
