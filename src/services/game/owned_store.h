// ns_team::owned_store<Key, Info>: the records of one kind that a side owns (soldiers, heroes,
// equipment, berserker forms, trophies, collections, hero skills), keyed by their index in the
// order first received. The base of each kind's store; the kind adds how records are granted,
// and its rules add saving. Main thread only.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/services/game/team_enum.h"

namespace ns_team {

template <class Key, class Info>
class owned_store {
 public:
  using team_type = team_enum::team_type;
  using info_ptr = std::shared_ptr<Info>;

  // Null for a negative key (NONE) or a record not owned.
  info_ptr get_item(Key in_key) const {
    if (static_cast<int>(in_key) < 0) return nullptr;
    return items_.get_item(in_key);
  }
  const std::vector<Key>& index_list() const { return items_.index_list(); }
  int count() const { return items_.count(); }
  team_type team() const { return team_; }
  // A new empty store.
  void init() { items_.reset(); }

 protected:
  explicit owned_store(team_type in_team) : team_(in_team) {}

  // Stores a new record under its key; false for a null one.
  bool add(Key in_key, info_ptr in_info) { return items_.add(in_key, std::move(in_info)); }

 private:
  team_type team_ = team_type::NONE;
  data_struct<Key, info_ptr> items_;
};

}  // namespace ns_team
