/*
 * Shows the badge page of the own profile, with one row per badge in the badge table, owned or
 * not. part_badge makes the rows on its first refresh and later only redraws them; a row works out
 * its picture, texts and buttons from its item_data and the player's badges. A click goes to the
 * equip info manager, while the badge and badge equip events bring the page up to date.
 * did_refresh_ tells whether the rows are current, is_first_refresh_ whether they are still to be
 * made.
 */
#include "src/features/profile/ui/manage/part_badge.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/badge/badge_info_mgr.h"
#include "src/features/badge/badge_mgr.h"
#include "src/features/badge/local_data.h"
#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/badge_equip/badge_equip_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_profile::manage::badge {

namespace {

using team_type = ns_team::team_enum::team_type;
using scene_index = ns_scene::scene_enum::index;

// Falls back to GAME while there is no scene manager.
scene_index current_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_scene_index() : scene_index::GAME;
}

}  // namespace

void item::set_widgets(const widgets& in_widgets) {
  img_pic_ = in_widgets.img_pic;
  txt_name_ = in_widgets.txt_name;
  txt_take_way_ = in_widgets.txt_take_way;
  btn_equip_ = in_widgets.btn_equip;
  btn_unequip_ = in_widgets.btn_unequip;
}

bool item::refresh() {
  const item_data* d = data().get();
  if (!d || !d->badge_data) return false;
  const ns_badge::badge_mgr& badges = ns_badge::badge_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  const ns_badge::badge_enum::index index = d->badge_data->index;
  if (img_pic_) {
    auto pic = badges.get_pic(index);
    if (pic) img_pic_->set_sprite(pic);
    // Hidden without a sprite, so a row reused for another badge does not keep showing the old
    // picture.
    u.set_visible_obj(&img_pic_->game_obj(), pic != nullptr);
  }
  if (txt_name_) txt_name_->set_text(badges.str_name(d->badge_data.get()));
  if (txt_take_way_) {
    txt_take_way_->set_text(
        lang_mgr::fill_placeholders("{0} : {1}", {lang_mgr::instance().get_text("TAKE_WAY"), d->badge_data->take_way}));
  }
  const bool owned = ns_badge::badge_info_mgr::get_item(team_type::MY_TEAM, index) != nullptr;
  const bool worn = owned && ns_badge_equip::badge_equip_info_mgr::is_equipped(team_type::MY_TEAM, scene_index::GAME, -1, index);
  // An unowned badge shows neither button, an owned one EQUIP and a worn one UNEQUIP; worn
  // includes owned, so the two never show together.
  if (btn_equip_) u.set_visible_obj(&btn_equip_->game_obj(), owned && !worn);
  if (btn_unequip_) u.set_visible_obj(&btn_unequip_->game_obj(), worn);
  return true;
}

// Ignores a click while the game info manager reports scrolling, so dragging the list does not
// change the badge. NONE as the index takes the badge off.
void item::equip(ns_badge::badge_enum::index in_index) {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_badge_equip::badge_equip_info_mgr::get_info_mgr(team_type::MY_TEAM)
      .equip_set(current_scene(), -1, in_index, true, true);
}

void item::onEquipClick() {
  if (data() && data()->badge_data) equip(data()->badge_data->index);
}

void item::onUnequipClick() { equip(ns_badge::badge_enum::index::NONE); }

void item::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  const lang_mgr& lang = lang_mgr::instance();
  kit::make_row_root(in_root, {640.0f, 100.0f});
  // Added before the buttons, because they bind their click handlers to this component.
  auto* row = in_root.add_component<item>();
  widgets w;
  w.img_pic = kit::make_image(&in_root, "img_pic", {-270.0f, -50.0f}, {80.0f, 80.0f});
  w.txt_name = kit::make_text(&in_root, "txt_name", {-50.0f, -30.0f}, {340.0f, 40.0f});
  w.txt_name->set_alignment(engine::ui::text_anchor::middle_left);
  w.txt_take_way = kit::make_text(&in_root, "txt_take_way", {-50.0f, -70.0f}, {340.0f, 40.0f});
  w.txt_take_way->set_alignment(engine::ui::text_anchor::middle_left);
  w.btn_equip = kit::make_button(&in_root, "btn_equip", {240.0f, -50.0f}, row, &item::onEquipClick, {130.0f, 56.0f},
                                 lang.get_text("EQUIP"));
  // Lies exactly on btn_equip, which works because refresh shows at most one of the two.
  w.btn_unequip = kit::make_button(&in_root, "btn_unequip", {240.0f, -50.0f}, row, &item::onUnequipClick,
                                   {130.0f, 56.0f}, lang.get_text("UNEQUIP"));
  row->set_widgets(w);
}

bool list::make_items() {
  if (!data_items()) return false;
  RecycleAll();
  const ns_badge::local_data& table = ns_badge::local_data::instance();
  if (const std::vector<int>* keys = table.index_list()) {
    for (int key : *keys) {
      // Negative keys and keys without a table row are skipped: keys -1, 0 and 1 with no row for 1
      // give one item.
      if (key < 0) continue;
      auto row = table.get_data_using_index(key);
      if (row) AddDataItem(std::make_shared<item_data>(std::move(row)));
    }
  }
  ViewUpdate(true);
  return true;
}

bool part_badge::refresh(const obj_list&) {
  // One refresh lasts until changed clears the flag, so refreshing the page again with nothing
  // changed does no work.
  if (did_refresh_) return true;
  did_refresh_ = true;
  if (!list_) return false;
  if (is_first_refresh_) {
    is_first_refresh_ = false;
    return list_->make_items();
  }
  return list_->refresh(nullptr);
}

bool part_badge::add_event() {
  // Both subscriptions depend on the base class's answer; remove_event must drop the same two
  // handlers.
  if (!part_abstract::add_event()) return false;
  ns_badge::badge_mgr::instance().event_refresh.add(this, &part_badge::onBadgeRefresh);
  ns_badge_equip::badge_equip_mgr::instance().event_refresh.add(this, &part_badge::onBadgeEquipRefresh);
  return true;
}

bool part_badge::remove_event() {
  if (!part_abstract::remove_event()) return false;
  ns_badge::badge_mgr::instance().event_refresh.remove(this, &part_badge::onBadgeRefresh);
  ns_badge_equip::badge_equip_mgr::instance().event_refresh.remove(this, &part_badge::onBadgeEquipRefresh);
  return true;
}

void part_badge::onBadgeRefresh(ns_badge::badge_enum::index) { changed(); }
void part_badge::onBadgeEquipRefresh(ns_scene::scene_enum::index, int) { changed(); }

void part_badge::changed() {
  // A hidden page only clears its flag and redraws at its next refresh; a visible one redraws at
  // once, unless its rows have not been made yet.
  if (!game_obj().active_in_hierarchy()) {
    did_refresh_ = false;
    return;
  }
  if (list_ && !is_first_refresh_) list_->refresh(nullptr);
}

}  // namespace ns_profile::manage::badge
