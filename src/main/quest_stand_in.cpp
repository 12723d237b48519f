#include "src/main/quest_stand_in.h"

#include <algorithm>
#include <iterator>

#include <cstdint>
#include <memory>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/finger.h"
#include "src/features/hero/ui/growth/item.h"
#include "src/features/hero/ui/growth/list.h"
#include "src/features/hero/ui/growth/part_growth.h"
#include "src/features/hero/ui/hero_manage.h"
#include "src/features/hero/ui/levelup/item.h"
#include "src/features/hero/ui/levelup/list.h"
#include "src/features/hero/ui/levelup/part_levelup.h"
#include "src/features/pick/pick_enum.h"
#include "src/features/pick/pick_mgr.h"
#include "src/features/quest/quest_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/ui/quest_brief.h"
#include "src/features/shop/ui/manage/pick/part_pick.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace tenthwave {

namespace {

namespace finger = engine::ui;
using popup = ns_popup::popup_enum::index;
using quest = ns_quest::quest_enum::index;
using quest_state = ns_quest::quest_enum::state;
using pick_kind = ns_pick::pick_enum::index;
using hero_tab = ns_hero::manage::hero_manage::type;

bool in_campaign() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->current_scene_index() == ns_scene::scene_enum::index::GAME;
}

ns_popup::popup_mgr& popups() { return ns_popup::popup_mgr::instance(); }
ns_quest::quest_info_mgr& chain() { return ns_quest::quest_info_mgr::instance(); }

std::string quest_name(quest in_quest) { return std::string(ns_quest::quest_enum::INDEX_NAMES.name(in_quest)); }

// "500 gold", "20 star stones", or the reward's kind and amount for the rest.
std::string reward_text(const ns_reward::reward_data& in_reward) {
  const std::string amount = std::to_string(in_reward.value());
  if (in_reward.type() == ns_reward::reward_enum::type::GOODS) {
    if (in_reward.index() == static_cast<int>(ns_goods::goods_enum::goods_type::GOLD)) return amount + " gold";
    if (in_reward.index() == static_cast<int>(ns_goods::goods_enum::goods_type::STAR_STONE)) {
      return amount + " star stones";
    }
  }
  return amount + " of reward " + std::to_string(static_cast<int>(in_reward.type())) + "/" +
         std::to_string(in_reward.index());
}

engine::game_object* active(engine::game_object* in_obj) {
  return in_obj && in_obj->active_in_hierarchy() ? in_obj : nullptr;
}

engine::game_object* child(engine::game_object* in_obj, const char* in_path) {
  engine::transform* t = in_obj ? in_obj->transform().find(in_path) : nullptr;
  return t ? active(&t->game_obj()) : nullptr;
}

// The active objects of that name under the object, in the order of the hierarchy.
void collect_active(engine::game_object* in_root, const char* in_name, std::vector<engine::game_object*>& out) {
  if (!active(in_root)) return;
  for (engine::transform* t : in_root->transform().children()) {
    engine::game_object* obj = active(&t->game_obj());
    if (!obj) continue;
    if (obj->name() == in_name) out.push_back(obj);
    collect_active(obj, in_name, out);
  }
}

engine::game_object* find_active(engine::game_object* in_root, const char* in_name) {
  std::vector<engine::game_object*> found;
  collect_active(in_root, in_name, found);
  return found.empty() ? nullptr : found.front();
}

// The object is what a tap at its centre finds first: no other object covers it there (a cell
// scrolled out under the grid's edge is covered by what stands beside the grid).
bool is_on_top(engine::game_object* in_obj) {
  if (!in_obj) return false;
  const auto hits = finger::ensure_event_system().raycast_all(finger::screen_point_of(*in_obj));
  for (const engine::game_object* o = hits.empty() ? nullptr : hits.front().game_obj.get(); o; o = o->parent()) {
    if (o == in_obj) return true;
  }
  return false;
}

// The HUD's object of that name when it is on screen.
engine::game_object* shown(const char* in_name) {
  engine::app* a = engine::app::current();
  return a ? active(a->find(in_name)) : nullptr;
}

ns_quest::brief::quest_brief* quest_box() {
  engine::game_object* hud = shown(ns_scene_game::hud_builder::CANVAS_NAME);
  return hud ? hud->get_component_in_children<ns_quest::brief::quest_brief>(true) : nullptr;
}

// Whether every popup on screen is one a quest's visit opens (or the lost boss's guide): a screen
// somebody else opened (the game by itself, or a player's script) is never closed or tapped
// through by a visit.
bool only_visit_popups() {
  static constexpr popup VISIT_POPUPS[] = {popup::HERO_MANAGE,       popup::COMMON_CONFIRM_POPUP,
                                           popup::SHOP_MANAGE,       popup::PICK_RESULT,
                                           popup::SOLDIER_MANAGE,    popup::EQUIPMENT_MANAGE,
                                           popup::ATTENDANCE_MANAGE, popup::MISSION_MANAGE,
                                           popup::GROW_PASS_MANAGE};
  for (popup shown : popups().showing_index_list()) {
    // The guide a lost boss brings is the campaign's player's, who answers it.
    if (shown == popup::STAGE_GUIDE_FAIL) continue;
    if (std::find(std::begin(VISIT_POPUPS), std::end(VISIT_POPUPS), shown) == std::end(VISIT_POPUPS)) return false;
  }
  return true;
}

// The popup's object while it is shown.
engine::game_object* shown_popup(popup in_popup) {
  ns_popup::popup* p = popups().is_show(in_popup) ? popups().get_item(in_popup) : nullptr;
  return p ? active(&p->game_obj()) : nullptr;
}

// The shown popup's object at that path under it.
engine::game_object* in_popup(popup in_popup, const char* in_path) { return child(shown_popup(in_popup), in_path); }

ns_hero::manage::hero_manage* hero_popup() {
  if (!popups().is_show(popup::HERO_MANAGE)) return nullptr;
  return dynamic_cast<ns_hero::manage::hero_manage*>(popups().get_item(popup::HERO_MANAGE));
}

template <class Page>
Page* hero_page(hero_tab in_tab) {
  ns_hero::manage::hero_manage* manage = hero_popup();
  if (!manage || !manage->part()) return nullptr;
  return dynamic_cast<Page*>(manage->part()->get_part(in_tab));
}

// The attack line's level-up button on the hero popup's level-up page.
engine::game_object* attack_levelup_button() {
  using ns_unit::hero::hero_enum;
  auto* page = hero_page<ns_hero::manage::levelup::part_levelup>(hero_tab::LEVELUP);
  auto* row = page && page->get_list() ? page->get_list()->get_item(hero_enum::levelup_index::ATTACK) : nullptr;
  return row && row->btn_levelup() ? active(&row->btn_levelup()->game_obj()) : nullptr;
}

std::int64_t attack_lv() {
  const auto entry = ns_unit::hero::hero_levelup_info_mgr_my::instance().get_item(
      ns_unit::hero::hero_enum::levelup_index::ATTACK);
  return entry ? entry->lv() : 0;
}

std::int64_t growth_attack_lv() {
  return ns_unit::hero::hero_growth_info_mgr_my::instance().get_level(ns_unit::hero::hero_enum::growth_index::ATTACK);
}

// A draw button of the gacha tab's row of that kind: ten-plus-one when the star stones pay it,
// else one; null while the row is not shown.
engine::game_object* pick_button(pick_kind in_kind) {
  namespace tab = ns_shop::manage::pick;
  engine::game_object* page = in_popup(popup::SHOP_MANAGE, "contents/part_pick");
  auto* part = page ? page->get_component<tab::part_pick>() : nullptr;
  auto* rows = part ? part->get_list() : nullptr;
  if (!rows || !rows->data_items()) return nullptr;
  for (const auto& d : *rows->data_items()) {
    if (!d || d->pick_index != in_kind) continue;
    tab::item* row = rows->get_item_using_data(d);
    if (!row) return nullptr;
    const bool bulk = ns_user::user_info_mgr::instance().starstone() >= 10 * ns_pick::pick_mgr::COST_STAR_STONE_NORMAL;
    btn_buy* btn = bulk ? row->btn_pick_10() : row->btn_pick_1();
    return btn ? active(&btn->game_obj()) : nullptr;
  }
  return nullptr;
}

// A step that taps what `in_find` gives once it is there.
std::function<bool()> tap(std::function<engine::game_object*()> in_find) {
  return [in_find] {
    engine::game_object* obj = in_find();
    return obj && finger::click(obj);
  };
}

// A step that waits for what `in_find` gives on the hero popup, tapping the popup's tab of that
// name while it is not there (the popup opens on the tab the current quest's guide points to).
std::function<bool()> on_tab(const char* in_tab, std::function<engine::game_object*()> in_find) {
  return [in_tab, in_find] {
    if (in_find()) return true;
    if (engine::game_object* tab = hero_popup() ? shown(in_tab) : nullptr) finger::click(tab);
    return false;
  };
}

std::function<bool()> tap_hud(const char* in_name) {
  return tap([in_name] { return shown(in_name); });
}

}  // namespace

void quest_stand_in::note(const std::string& in_line) {
  out_ << "player: " << in_line << '\n';
  out_.flush();
}

void quest_stand_in::update() {
  if (!acts_for_player_ || !in_campaign()) return;
  const double now = app().unscaled_time();
  if (now < next_act_) return;
  act();
  next_act_ = now + ACT_EVERY_SEC;
}

bool quest_stand_in::act() {
  if (closing_) {
    // The guide that a lost boss brings is the campaign's player's to answer; a screen somebody
    // else opened meanwhile is left to them.
    if (popups().is_show_anything_except(popup::STAGE_GUIDE_FAIL) && only_visit_popups() && waits_ < MAX_WAITS) {
      if (++waits_ % CLOSE_EVERY_ACTS == 0) finger::back_key();
      return false;
    }
    // Closed, or a popup the back key does not close: either way the campaign's player goes on.
    closing_ = false;
    waits_ = 0;
  }
  // A lost boss sends the campaign's player to the hero popup: the visit makes way and comes back.
  if (at_ < visit_.size() && waits_while_ && waits_while_()) {
    end_visit(true);
    return true;
  }
  // Somebody else opened a screen over the visit: the visit breaks off without touching it.
  if (at_ < visit_.size() && !only_visit_popups()) {
    visit_.clear();
    at_ = 0;
    waits_ = 0;
    return false;
  }
  if (at_ < visit_.size()) {
    if (visit_[at_]()) {
      ++at_;
      waits_ = 0;
      if (at_ == visit_.size()) end_visit(true);
      return true;
    }
    if (++waits_ > MAX_WAITS) end_visit(false);
    return false;
  }
  // Nothing is started over another screen or while the campaign's player has a visit due.
  if (popups().is_show_anything() || (waits_while_ && waits_while_())) return false;
  if (claim()) return true;
  if (chain().current_state() != quest_state::ING) return false;
  const auto current = static_cast<quest>(chain().current_index());
  if (current == tried_ && app().unscaled_time() < retry_at_) return false;
  first_try_ = current != tried_;
  tried_ = current;
  retry_at_ = app().unscaled_time() + RETRY_AFTER_SEC;
  visit_ = plan_for(current);
  at_ = 0;
  waits_ = 0;
  return !visit_.empty();
}

bool quest_stand_in::claim() {
  ns_quest::brief::quest_brief* box = quest_box();
  const quest_state state = chain().current_state();
  if (!box || !box->process() || (state != quest_state::COMPLETE && state != quest_state::READY)) return false;
  const std::shared_ptr<ns_quest::quest_data> row = chain().current_data();
  if (!row) return false;
  const auto current = static_cast<quest>(chain().current_index());
  engine::game_object* btn = active(&box->process()->game_obj());
  if (!btn || !finger::click(btn)) return false;
  if (state == quest_state::READY) {
    note("starts the quest " + quest_name(current));
    return true;
  }
  if (chain().current_index() == static_cast<int>(current)) return false;  // the tap did not take it
  ++claims_;
  note("claims the quest " + quest_name(current) + " (" + reward_text(row->reward_data()) + ")");
  return true;
}

void quest_stand_in::end_visit(bool in_done) {
  if (!in_done) note("gives up on the quest " + quest_name(tried_) + " for now");
  visit_.clear();
  at_ = 0;
  waits_ = 0;
  // A quest that asks for more (another draw) goes on at once; a failed one waits.
  if (in_done) retry_at_ = 0.0;
  if (popups().is_show_anything() && only_visit_popups()) {
    finger::back_key();
    closing_ = true;
  }
}

std::vector<quest_stand_in::step> quest_stand_in::plan_for(quest in_quest) {
  switch (in_quest) {
    case quest::DEVO_LEVELUP_ATK: return plan_attack_levelup();
    case quest::DEVO_GROW_ATK: return plan_growth();
    case quest::BOSS_AUTO_SET:
      return {tap_hud("btn_boss_auto"), [this] {
                const auto mode = game_info_mgr::instance().boss_battle_type();
                note(std::string("sets the boss mode to ") + (mode == game_enum::boss_battle_type::AUTO ? "auto"
                                                              : mode == game_enum::boss_battle_type::SEMI_AUTO
                                                                  ? "semi-auto"
                                                                  : "manual"));
                return true;
              }};
    case quest::PICK_SOLDIER: return plan_pick(static_cast<int>(pick_kind::SOLDIER), "soldier");
    case quest::PICK_WEAPON: return plan_pick(static_cast<int>(pick_kind::EQUIPMENT_WEAPON), "weapon");
    case quest::WEAPON_EQUIP: return plan_weapon_equip();
    case quest::PARTY_VIEW: return plan_view("btn_soldier", static_cast<int>(popup::SOLDIER_MANAGE), "party panel");
    case quest::ATTENDANCE_VIEW:
      return plan_view("btn_attendance", static_cast<int>(popup::ATTENDANCE_MANAGE), "attendance popup");
    case quest::MISSION_VIEW: return plan_view("btn_mission", static_cast<int>(popup::MISSION_MANAGE), "mission popup");
    case quest::GROW_PASS_VIEW:
      return plan_view("btn_grow_pass", static_cast<int>(popup::GROW_PASS_MANAGE), "grow pass popup");
    default: return {};  // the campaign's quests, and those the screen does not offer yet
  }
}

std::vector<quest_stand_in::step> quest_stand_in::plan_attack_levelup() {
  auto lv_before = std::make_shared<std::int64_t>(0);
  return {tap_hud("btn_hero"), on_tab("item_levelup", attack_levelup_button),
          [lv_before] {
            *lv_before = attack_lv();
            return true;
          },
          // One tap buys one level, each counted; the button refuses once the gold is short.
          [this, lv_before] {
            const bool done = chain().current_state() != quest_state::ING;
            const std::int64_t lv = attack_lv();
            engine::game_object* btn = attack_levelup_button();
            if (!done && btn && finger::press(btn)) finger::release();
            if (!done && attack_lv() > lv) return false;
            const std::int64_t bought = attack_lv() - *lv_before;
            note(bought > 0 ? "buys " + std::to_string(bought) + " attack levels for the quest (lv " +
                                  std::to_string(*lv_before) + " to " + std::to_string(attack_lv()) + ")"
                            : std::string("lacks the gold for an attack level for the quest"));
            return true;
          }};
}

std::vector<quest_stand_in::step> quest_stand_in::plan_growth() {
  using growth_page = ns_hero::manage::growth::part_growth;
  auto added = std::make_shared<std::int64_t>(0);
  auto lv_before = std::make_shared<std::int64_t>(0);
  const auto attack_add = [] {
    auto* page = hero_page<growth_page>(hero_tab::GROWTH);
    auto* row = page && page->get_list() ? page->get_list()->get_item(ns_unit::hero::hero_enum::growth_index::ATTACK)
                                         : nullptr;
    return row ? child(&row->game_obj(), "btn_add") : nullptr;
  };
  return {tap_hud("btn_hero"), on_tab("item_growth", attack_add),
          // The free points the page shows go on attack, as many as the quest still asks.
          [this, attack_add, added, lv_before] {
            auto* page = hero_page<growth_page>(hero_tab::GROWTH);
            const std::shared_ptr<ns_quest::quest_data> row = chain().current_data();
            if (!page || !row) return false;
            *lv_before = growth_attack_lv();
            const std::int64_t wanted = row->count() - chain().current_count();
            for (; *added < wanted && *added < page->total_stat_point(); ++*added) {
              engine::game_object* add = attack_add();
              if (!add || !finger::press(add)) break;
              finger::release();
            }
            if (*added > 0) return true;
            note("has no growth point for the hero's attack yet");
            visit_.resize(at_ + 1);  // nothing to confirm: the visit ends here
            return true;
          },
          tap([] {
            auto* page = hero_page<growth_page>(hero_tab::GROWTH);
            return page ? child(&page->game_obj(), "btn_confirm") : nullptr;
          }),
          tap([] { return in_popup(popup::COMMON_CONFIRM_POPUP, "window/btn_confirm"); }),
          [this, lv_before] {
            if (growth_attack_lv() == *lv_before) return false;
            note("grows the hero's attack by " + std::to_string(growth_attack_lv() - *lv_before) + " (lv " +
                 std::to_string(*lv_before) + " to " + std::to_string(growth_attack_lv()) + ")");
            return true;
          }};
}

std::vector<quest_stand_in::step> quest_stand_in::plan_pick(int in_pick_kind, const char* in_what) {
  const auto kind = static_cast<pick_kind>(in_pick_kind);
  const std::int64_t stones = ns_user::user_info_mgr::instance().starstone();
  if (stones < ns_pick::pick_mgr::COST_STAR_STONE_NORMAL) {
    if (first_try_) {
      note("lacks the star stones for a " + std::string(in_what) + " draw (" + std::to_string(stones) + " of " +
           std::to_string(ns_pick::pick_mgr::COST_STAR_STONE_NORMAL) + ")");
    }
    return {};
  }
  auto stones_before = std::make_shared<std::int64_t>(stones);
  return {tap_hud("btn_shop"), [kind] { return pick_button(kind) != nullptr; },
          // A frame or two for the tab to take taps.
          [kind] {
            engine::game_object* btn = pick_button(kind);
            return btn && finger::click(btn);
          },
          [] { return !ns_pick::pick_mgr::instance().is_pick_ing(); },
          [this, stones_before, what = std::string(in_what)] {
            const std::int64_t paid = *stones_before - ns_user::user_info_mgr::instance().starstone();
            note("draws from the " + what + " gacha for " + std::to_string(paid) + " star stones");
            return true;
          },
          // The result popup's close button shows once its reveal ran.
          tap([] { return in_popup(popup::PICK_RESULT, "window/btn_close"); })};
}

std::vector<quest_stand_in::step> quest_stand_in::plan_weapon_equip() {
  return {tap_hud("btn_equipment"), [this] {
            // The first weapon cell on screen that offers its equip button takes the tap.
            engine::game_object* page = find_active(shown_popup(popup::EQUIPMENT_MANAGE), "part_weapon");
            std::vector<engine::game_object*> buttons;
            collect_active(page, "btn_equip", buttons);
            for (engine::game_object* btn : buttons) {
              if (!is_on_top(btn) || !finger::click(btn)) continue;
              note("equips a drawn weapon");
              return true;
            }
            // The grid lists every weapon of the table in its order: the drawn ones may all lie
            // below the rows on screen, so the wheel, turned over the grid, moves it on by about a
            // row for the next act (the grid reads the wheel as the frame's input).
            if (engine::game_object* grid = find_active(page, "list")) {
              engine::input::set_pointer(finger::screen_point_of(*grid), false);
              engine::input::add_wheel(-WEAPON_GRID_WHEEL);
            }
            return false;
          }};
}

std::vector<quest_stand_in::step> quest_stand_in::plan_view(const char* in_button, int in_popup_index,
                                                            const char* in_what) {
  const auto index = static_cast<popup>(in_popup_index);
  return {tap_hud(in_button), [this, index, what = std::string(in_what)] {
            if (!popups().is_show(index)) return false;
            note("opens the " + what);
            return true;
          }};
}

}  // namespace tenthwave
