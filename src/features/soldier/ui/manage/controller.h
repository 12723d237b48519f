// ns_soldier::manage::controller: inside the soldier manage popup, switches between the soldier
// overview and the party panel: a selected soldier brings the overview forward; closing it, or a
// soldier picked for deploying, brings the party panel back.
#pragma once

#include "engine/core/ref.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/scene_enum.h"
#include "src/features/soldier/ui/manage/overview/overview.h"
#include "src/features/soldier/ui/manage/party/party.h"

namespace ns_soldier::manage {

class controller : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.controller";
  using soldier_index_t = ns_unit::soldier::soldier_enum::index;

  bool add_event() override;
  bool remove_event() override;
  // Keeps the party and shows the party panel; true.
  bool set_info(ns_scene::scene_enum::index in_scene_index, int in_set_index);
  bool show_overview(soldier_index_t in_soldier);
  bool show_party();
  bool hide_overview();

  void onSelect(soldier_index_t in_soldier) { show_overview(in_soldier); }
  void onOverviewClose() { show_party(); }
  void onDeploySoldierSelect();

  void set_widgets(overview::overview* in_overview, party::party* in_party) {
    overview_ = in_overview;
    party_ = in_party;
  }
  overview::overview* get_overview() const { return overview_.get(); }
  party::party* get_party() const { return party_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<overview::overview> overview_;
  engine::ref<party::party> party_;
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
};

}  // namespace ns_soldier::manage
