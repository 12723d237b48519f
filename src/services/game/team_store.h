// ns_team::team_store<Store, Team>: the copy of one kind of player state that belongs to a side:
// the player's (MY_TEAM, filled from the save) or a loaded PvP opponent's (ENEMY_TEAM). Each is a
// lazy process-wide singleton; Store takes its team in its constructor and empties itself with
// init (which fixtures call). Main thread only.
#pragma once

#include "src/services/game/team_enum.h"

namespace ns_team {

template <class Store, team_enum::team_type Team>
class team_store final : public Store {
 public:
  static team_store& instance() {
    static team_store store;
    return store;
  }

 private:
  team_store() : Store(Team) {}
};

}  // namespace ns_team

namespace ns_team {

// The store of a side: MY_TEAM's or ENEMY_TEAM's; null for any other team.
template <class Store>
Store* find_team_store(team_enum::team_type in_team) {
  using team_type = team_enum::team_type;
  if (in_team == team_type::MY_TEAM) return &team_store<Store, team_type::MY_TEAM>::instance();
  if (in_team == team_type::ENEMY_TEAM) return &team_store<Store, team_type::ENEMY_TEAM>::instance();
  return nullptr;
}

// For stores every other team reads as the player's: ENEMY_TEAM's, else MY_TEAM's.
template <class Store>
Store& team_store_or_my(team_enum::team_type in_team) {
  using team_type = team_enum::team_type;
  if (in_team == team_type::ENEMY_TEAM) return team_store<Store, team_type::ENEMY_TEAM>::instance();
  return team_store<Store, team_type::MY_TEAM>::instance();
}

}  // namespace ns_team
