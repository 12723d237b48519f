// saved_items<Entry, Name, Key, Comparer>: the saved record of a store whose whole state is one
// keyed table of entries (`items`, entry records keyed by their index, in insertion order), as
// most save kinds are. Name is the record's wire name ("ns_trophy.trophy_info_mgr+saved_data");
// Entry declares its own wire name and saved members. The key is an int unless the store keys
// by an enum, whose comparer class (Comparer, naming itself) then travels with the table. A
// plain value: a store keeps one as its state or reads one out of a save's bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/data_struct.h"

template <class Entry, const char* Name, class Key = std::int32_t, class Comparer = std::equal_to<Key>>
struct saved_items {
  using entry = Entry;
  using key = Key;
  using table = data_struct<Key, std::shared_ptr<Entry>, std::hash<Key>, Comparer>;

  table items;

  int count() const { return items.count(); }
  // The entry under a key; null when absent.
  std::shared_ptr<Entry> get_item(Key in_key) const { return items.get_item(in_key); }

  static constexpr const char* nrbf_name = Name;
  static constexpr auto nrbf_members() { return std::make_tuple(engine::nrbf::field("items", &saved_items::items)); }
};
