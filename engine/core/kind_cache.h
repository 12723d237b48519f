// What a component is to one walker over the scene (a hit test, a frame's drawing), cached per
// concrete type: a walk over thousands of components would otherwise spend most of its time in
// dynamic_cast. `classify` answers the walker's flags for a component; it runs once per
// concrete type, and each walker (each Classify type) keeps its own cache.
#pragma once

#include <typeinfo>
#include <vector>

#include "engine/core/component.h"

namespace engine {

template <class Classify>
unsigned cached_kind(const component& c, Classify classify) {
  struct entry {
    const std::type_info* type;
    unsigned kinds;
  };
  static std::vector<entry> cache;
  const std::type_info* t = &typeid(c);
  for (const entry& e : cache) {
    if (e.type == t) return e.kinds;
  }
  const unsigned k = classify(c);
  cache.push_back({t, k});
  return k;
}

}  // namespace engine
