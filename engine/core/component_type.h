// Component types at run time without dynamic_cast in the look-ups: every component class gets
// a small id the first time one is added, and the answer to "is a component of type D also a
// T, and where is its T part?" is worked out once per (D, T) pair with dynamic_cast and kept
// in a table per T indexed by D's id. A component is always made as its exact type by
// add_component, so the answer (and the pointer offset) is the same for every object of D.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {
class component;
}

namespace engine::detail {

std::uint32_t next_component_type_id();

template <class T>
std::uint32_t component_type_id() {
  static const std::uint32_t id = next_component_type_id();
  return id;
}

template <class T>
struct cast_table {
  static constexpr std::ptrdiff_t unknown = std::numeric_limits<std::ptrdiff_t>::min();
  static constexpr std::ptrdiff_t none = unknown + 1;
  // Indexed by the dynamic type's id: the offset of the T part, none, or not yet known.
  static inline std::vector<std::ptrdiff_t> offsets;
};

// The component as a T, or null; c's exact type has the id in_type.
template <class T, class C>
T* component_cast(C* c, std::uint32_t in_type) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, component>) {
    return c;
  } else {
    auto& offsets = cast_table<T>::offsets;
    if (in_type >= offsets.size()) offsets.resize(in_type + 1, cast_table<T>::unknown);
    std::ptrdiff_t off = offsets[in_type];
    if (off == cast_table<T>::unknown) {
      T* t = dynamic_cast<T*>(c);
      off = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : cast_table<T>::none;
      offsets[in_type] = off;
      return t;
    }
    if (off == cast_table<T>::none) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + off);
  }
}

}  // namespace engine::detail
