// saved_items<Entry, Name>: the saved record of a store whose whole state is one keyed table of
// entries (`items`, entry records keyed by their index as an int, in insertion order), as most
// save kinds are. Name is the record's wire name ("ns_trophy.trophy_info_mgr+saved_data"); Entry
// declares its own wire name and saved members. A plain value: a store keeps one as its state
// or reads one out of a save's bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "src/core/data_struct.h"
#include "src/core/serializer.h"

template <class Entry, const char* Name>
struct saved_items {
  using entry = Entry;
  using table = data_struct<std::int32_t, std::shared_ptr<Entry>>;

  table items;

  int count() const { return items.count(); }
  // The entry under a key; null when absent.
  std::shared_ptr<Entry> get_item(std::int32_t in_key) const { return items.get_item(in_key); }

  static constexpr const char* nrbf_name = Name;
  static constexpr auto nrbf_members() { return std::make_tuple(engine::nrbf::field("items", &saved_items::items)); }
};
