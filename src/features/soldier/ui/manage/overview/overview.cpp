/*
 * Drives the soldier panel: it keeps the selected soldier and scene, looks up the row and the
 * owned entry, and hands both to the current page and the info block. Selection, tab changes and
 * data events all end in refresh(), which reads the managers anew instead of caching the entry.
 * Events that arrive while the panel is not active only set need_refresh_, which show() settles
 * later. Grow-all and closing are passed on to soldier_mgr.
 */
#include "src/features/soldier/ui/manage/overview/overview.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/shell/esc_input_checker.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/party/party_mgr.h"

namespace ns_soldier::manage::overview {

namespace {
constexpr auto OVERVIEW_ENTRY = ns_input_checker::esc_input_enum::type::SOLDIER_MANAGE_OVERVIEW;
}  // namespace

// The part_base_ object must exist before init_part(), which uses it without a check. Events are
// added last, when the pages are in place.
void overview::awake() {
  util_mgr::instance().check_null(TAG, overview_info_.get(), "overview_info");
  part_base_ = std::make_unique<part_base<type>>();
  init_part();
  add_event();
}

void overview::init_part() {
  static constexpr struct {
    type t;
    const char* tab;
    const char* label;
    const char* page;
  } rows[] = {{type::INFO, "item_info", "INFO", "part_info"},
              {type::LEVELUP, "item_levelup", "LEVELUP", "part_levelup"},
              {type::AWAKENING, "item_awakening", "AWAKENING", "part_awakening"}};
  const util_mgr& u = util_mgr::instance();
  engine::game_object* tab = u.find_game_obj(&transform(), "tab");
  for (const auto& row : rows) {
    const type t = row.t;
    // Without a "tab" object the pages are still registered, so set_type can select them although
    // no tab can be clicked.
    if (tab) {
      part_base_->add_owner_tab(this, t, &tab->transform(), row.tab, lang_mgr::instance().get_text(row.label));
    }
    part_base_->add_part(t, &transform(), row.page);
  }
}

bool overview::add_event() {
  // Subscribing depends on the base accepting the call, and remove_event mirrors this, so the two
  // handlers are added and removed as a pair.
  if (!ComponentCustomCallback::add_event()) return false;
  ns_unit::soldier::soldier_mgr::instance().event_refresh.add(this, &overview::onSoldierRefresh);
  ns_party::party_mgr::instance().event_refresh.add(this, &overview::onPartyRefresh);
  return true;
}

bool overview::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_unit::soldier::soldier_mgr::instance().event_refresh.remove(this, &overview::onSoldierRefresh);
  ns_party::party_mgr::instance().event_refresh.remove(this, &overview::onPartyRefresh);
  return true;
}

void overview::dispose() {
  // The check covers a dispose before awake or a repeated one. Other methods test part_base_ too,
  // since it is null from here on.
  if (part_base_) {
    part_base_->dispose();
    part_base_.reset();
  }
  ComponentCustomCallback::dispose();
}

bool overview::show() {
  util_mgr::instance().set_visible_obj(&game_obj(), true);
  // hide() removes this entry with the same type and the same -1; keep the two calls matched.
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) esc->add_item(OVERVIEW_ENTRY, -1);
  if (need_refresh_) refresh();
  return true;
}

bool overview::hide() {
  util_mgr::instance().set_visible_obj(&game_obj(), false);
  if (auto* esc = ns_input_checker::esc_input_checker::instance()) esc->remove_item(OVERVIEW_ENTRY, -1);
  return true;
}

// NONE clears the stored selection but neither hides the panel nor redraws it; the caller gets
// false and decides.
bool overview::set_info(ns_scene::scene_enum::index in_scene_index, soldier_index_t in_soldier) {
  if (in_soldier == soldier_index_t::NONE) {
    scene_index_ = ns_scene::scene_enum::index::NONE;
    soldier_index_ = soldier_index_t::NONE;
    return false;
  }
  scene_index_ = in_scene_index;
  soldier_index_ = in_soldier;
  const bool is_owned = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(in_soldier) != nullptr;
  // With AWAKENING open, choosing another owned soldier stays on AWAKENING, while one not owned
  // goes back to INFO. The page is set before refresh(), which fills only the current one.
  if (part_base_ && (is_first_ || !is_owned)) {
    is_first_ = false;
    part_base_->set_type(type::INFO, false);
  }
  return refresh();
}

bool overview::refresh() {
  const auto row = ns_unit::soldier::soldier_mgr::instance().get_data(soldier_index_);
  if (!row) return false;
  // Cleared only once a row is found, so a failed refresh leaves a pending redraw pending.
  need_refresh_ = false;
  const auto entry = ns_unit::soldier::soldier_info_mgr_my::instance().get_item(soldier_index_);
  // Pages unpack these by position and exact type: row at 0, entry at 1 (null when not owned),
  // scene at 2. Changing the order or a type means changing every page's refresh.
  if (part_base_) part_base_->refresh_current_part_using_params(row, entry, scene_index_);
  if (overview_info_) overview_info_->set_info(row.get(), entry.get());
  return true;
}

// When the page cannot be set, the old one stays undrawn. Otherwise the result is true even if
// refresh() finds no row.
bool overview::set_part(type in_type) {
  if (!part_base_ || !part_base_->set_type(in_type, false)) return false;
  refresh();
  return true;
}

void overview::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

void overview::onCloseClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // The panel does not hide itself here; it announces the close and leaves the hiding to whoever
  // handles the event.
  ns_unit::soldier::soldier_mgr::instance().dispatch_overview_close();
}

void overview::onGrowAllClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const lang_mgr& lang = lang_mgr::instance();
  // The confirmation can be answered after this panel is gone, so the callback holds a ref and
  // tests it rather than capturing this.
  engine::ref<overview> self(this);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("GROW_ALL"), lang.get_text("GROW_ALL_CONFIRM"),
      [self](const obj_list&) {
        if (self) self->onGrowAll();
      },
      nullptr, nullptr, nullptr, lang.get_text("CONFIRM"), true);
}

void overview::onGrowAll() { ns_unit::soldier::soldier_mgr::instance().do_grow_all(); }

void overview::redraw_or_stale() {
  if (game_obj().active_in_hierarchy() && enabled()) {
    refresh();
  } else {
    need_refresh_ = true;
  }
}

void overview::onSoldierRefresh(soldier_index_t in_index) {
  // NONE stands for a change not tied to one soldier and passes the filter; a change of a soldier
  // other than the selected one is ignored.
  if (in_index != soldier_index_t::NONE && in_index != soldier_index_) return;
  redraw_or_stale();
}

void overview::onPartyRefresh(ns_scene::scene_enum::index in_scene, int in_set, int in_slot) {
  (void)in_set;
  (void)in_slot;
  // Only the scene is compared, so a change in any set or slot of the selected scene redraws; NONE
  // again matches whatever is selected.
  if (in_scene != ns_scene::scene_enum::index::NONE && in_scene != scene_index_) return;
  redraw_or_stale();
}

}  // namespace ns_soldier::manage::overview
