// enum_key_comparer<E>: the key comparer of an enum-keyed table: equal values are equal keys, a
// key's hash is its value. A game comparer class derives from it and names itself (nrbf_name),
// so that its name travels with every saved table that uses it.
#pragma once

#include <cstddef>

template <class E>
struct enum_key_comparer {
  bool operator()(E a, E b) const { return a == b; }
  std::size_t operator()(E t) const { return static_cast<std::size_t>(static_cast<long long>(t)); }
};
