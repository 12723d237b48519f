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
#include <type_traits>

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

// rekeyed_saved_items<Entry, Name, Key, Comparer, EarlierEntry>: saved_items keyed by an enum
// (Key, through Comparer) that an earlier version wrote keyed by int, its entries then of
// EarlierEntry (Entry itself unless the entry's members changed too; else Entry converts with
// Entry::from_earlier). Reading takes either form (see serializer): the same keys' values in
// the same order.
template <class Entry, const char* Name, class Key, class Comparer, class EarlierEntry = Entry>
struct rekeyed_saved_items : saved_items<Entry, Name, Key, Comparer> {
  using nrbf_earlier = saved_items<EarlierEntry, Name>;
  static rekeyed_saved_items from_earlier(const nrbf_earlier& in_earlier) {
    rekeyed_saved_items out;
    for (const std::int32_t k : in_earlier.items.index_list()) {
      std::shared_ptr<EarlierEntry> entry = in_earlier.get_item(k);
      if (!entry) continue;
      if constexpr (std::is_same_v<Entry, EarlierEntry>) {
        out.items.add(static_cast<Key>(k), std::move(entry));
      } else {
        out.items.add(static_cast<Key>(k), std::make_shared<Entry>(Entry::from_earlier(*entry)));
      }
    }
    return out;
  }
};
