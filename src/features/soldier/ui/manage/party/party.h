// ns_soldier::manage::party::party: the party panel of the soldier manage popup: the three slots
// of one party, the help line for what to do next, the property bonus the party gives and the
// buttons that save the party into a saved-party slot or load one into it.
// Rebuilt on every party or soldier change while shown; a change while hidden rebuilds it at the
// next show.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/services/game/scene_enum.h"
#include "src/features/soldier/ui/manage/party/list.h"

namespace ns_soldier::manage::party {

class party : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_soldier.manage.party.party";
  using scene_index_t = ns_scene::scene_enum::index;

  bool add_event() override;
  bool remove_event() override;
  // Keeps the party, shows the panel and rebuilds it when stale; true.
  bool show(scene_index_t in_scene_index, int in_set_index);
  bool hide();
  // Slots, help and party bonus; true.
  bool refresh();
  bool make_list();
  bool refresh_list();
  bool set_help();
  bool refresh_party_buff();
  // The click sound and the save or load popup over the party shown (none without one).
  void onSaveClick();
  void onLoadClick();

  void onSoldierRefresh(ns_unit::soldier::soldier_enum::index in_index);
  void onPartyRefresh(scene_index_t in_scene_index, int in_set_index, int in_slot);
  void onDeploySoldierSelect();

  void set_widgets(list* in_list, engine::ui::text* in_txt_help, engine::ui::text* in_txt_party_buff) {
    list_ = in_list;
    txt_help_ = in_txt_help;
    txt_party_buff_ = in_txt_party_buff;
  }
  list* get_list() const { return list_.get(); }
  engine::ui::text* txt_help() const { return txt_help_.get(); }
  engine::ui::text* txt_party_buff() const { return txt_party_buff_.get(); }
  scene_index_t get_scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  bool need_refresh() const { return need_refresh_; }

 protected:
  void awake() override;

 private:
  bool is_shown() const { return game_obj().active_in_hierarchy() && enabled(); }
  void rebuild_or_stale();

  engine::ref<list> list_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<engine::ui::text> txt_party_buff_;
  scene_index_t scene_index_ = scene_index_t::NONE;
  int set_index_ = -1;
  bool need_refresh_ = true;
};

}  // namespace ns_soldier::manage::party
