/*
 * Shows an owned skill's description at its level and at the next one, with the price of that
 * step. build assembles the window; set_info then picks the skill from the player's store and
 * draws it. A touch asks the rules to level up and changes no text itself: the refresh event
 * brings the redraw, or closes the popup once the cap is reached. A change of goods renews just
 * the price button.
 */
#include "src/features/skill_hero/ui/skill_hero_levelup.h"

#include "engine/core/game_object.h"
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/services/app/ui/pic/property.h"
#include "src/services/app/ui/widget/tween_rotation_slot.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/features/skill_hero/skill_hero_mgr.h"

namespace ns_skill_hero::levelup {

namespace {

using team = ns_team::team_enum::team_type;
constexpr const char* DESC_COLOR = "#00FFFF";

skill_hero_mgr& skills() { return skill_hero_mgr::instance(); }

}  // namespace

void skill_hero_levelup::build(engine::game_object& root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(root, {640.0f, 520.0f});
  auto* p = root.add_component<skill_hero_levelup>();
  auto* pic_obj = kit::make_box(window, "pic", {-220.0f, 160.0f}, {100.0f, 100.0f});
  pic_obj->add_component<engine::ui::image>();
  auto* pic = pic_obj->add_component<ns_pic::pic_skill>();
  auto* ring = kit::make_image(pic_obj, "img_ring", {0.0f, 0.0f}, {108.0f, 108.0f});
  pic->set_tween_rotation(ring->game_obj().add_component<ns_tween::tween_rotation_slot>());
  pic->set_img_pic(kit::make_image(pic_obj, "img_pic", {0.0f, 0.0f}, {100.0f, 100.0f}));
  pic->set_txt_lv(kit::make_text(pic_obj, "txt_lv", {0.0f, -40.0f}, {100.0f, 20.0f}, kit::CENTRED));
  pic->set_img_equip(kit::make_image(pic_obj, "img_equip", {42.0f, 42.0f}, {16.0f, 16.0f}));
  pic->set_img_berserker(kit::make_image(pic_obj, "img_berserker", {-42.0f, 42.0f}, {16.0f, 16.0f}));
  // Both symbols get the same place and size; the name alone decides which of the picture's two
  // slots each one fills.
  for (const char* name : {"property", "property_obj"}) {
    auto* symbol_obj = kit::make_box(pic_obj, name, {-42.0f, -42.0f}, {20.0f, 20.0f});
    auto* symbol = symbol_obj->add_component<ns_pic::property>();
    symbol->set_transform_obj(symbol_obj);
    // Compared as string_view, since == on two plain char pointers would compare addresses instead
    // of text.
    if (std::string_view(name) == "property") {
      pic->set_property_widget(symbol);
    } else {
      pic->set_property_obj_widget(symbol);
    }
  }
  pic->set_btn(pic_obj->add_component<engine::ui::button>());
  pic->set_use_lv(true);
  p->pic_ = pic;
  build_parts(window, p,
              {.name_pos = {60.0f, 160.0f},
               .name_size = {420.0f, 50.0f},
               .desc_y = 0.0f,
               .desc_size = {280.0f, 180.0f},
               .btn_y = -170.0f,
               .close_pos = {290.0f, 230.0f}});
}

void skill_hero_levelup::init() {
  util_mgr::instance().check_null(TAG, pic_.get(), "pic");
  init_parts(TAG);
}

bool skill_hero_levelup::add_event() {
  // The base's answer guards the subscription: when it declines, no handler is added here.
  // remove_event follows the same pattern, which keeps the two in step.
  if (!levelup_popup_base::add_event()) return false;
  skills().event_refresh.add(this, &skill_hero_levelup::onSkillHeroRefresh);
  return true;
}

bool skill_hero_levelup::remove_event() {
  if (!levelup_popup_base::remove_event()) return false;
  skills().event_refresh.remove(this, &skill_hero_levelup::onSkillHeroRefresh);
  return true;
}

bool skill_hero_levelup::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const auto index = util_mgr::instance().unpack<skill_hero_enum::index>(in_obj_list, 0, skill_hero_enum::index::NONE);
  // Keeps the store's own object, not a copy. add_lv raises the level on that same object, so the
  // next draw shows it without another lookup.
  skill_hero_info_ = skill_hero_info_mgr_my::instance().get_item(index);
  // A capped skill is refused because the popup has no next level to show for it.
  if (!skill_hero_info_ || skill_hero_info_->is_lv_max()) return false;
  draw();
  return true;
}

bool skill_hero_levelup::refresh() {
  if (!skill_hero_info_ || skill_hero_info_->is_lv_max()) return false;
  draw();
  return true;
}

// Reads skill_hero_info_ without testing it, so set_info, refresh and the refresh handler check it
// before they call this.
void skill_hero_levelup::draw() {
  const ns_skill_hero::skill_hero_info& info = *skill_hero_info_;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (pic_) {
    pic_->set_info(info.skill_hero_index(), team::MY_TEAM,
                   scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE, -1);
  }
  const auto& skill_texts = ns_skill::skill_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_name_.get(),
             lang_mgr::fill_placeholders("<{0} {1}>", {skill_texts.str_name(info.skill_index()),
                                                       ns_unit::unit_mgr::instance().str_lv(info.lv())}),
             "");
  u.set_text(txt_from_.get(), skill_texts.str_desc(info.skill_stat_data().get(), DESC_COLOR, false, true), "");
  // Asks the rules for the next level's numbers without setting the level, so the preview leaves
  // the owned skill alone. The last argument matches the one in refresh_stat, so both texts rest
  // on the same way of calculating. At level 4 the first text shows level 4 and this one level 5.
  const auto next = skills().calc_stat(info.skill_hero_data().get(), info.lv() + 1, true);
  u.set_text(txt_to_.get(), skill_texts.str_desc(next.get(), DESC_COLOR, false, true), "");
  set_cost();
}

void skill_hero_levelup::set_cost() {
  if (!btn_levelup_) return;
  const ns_skill_hero::skill_hero_info* info = skill_hero_info_.get();
  const auto* row = info ? info->skill_hero_data().get() : nullptr;
  // The price is the base plus the growth once per current level: with cost 10 and cost_add 5, a
  // level 3 skill costs 10 + 3 * 5 = 25. Widening to 64 bits before multiplying keeps a high level
  // from overflowing. No row or a level of 0 gives 0.
  const std::int64_t price =
      row && info->lv() > 0 ? static_cast<std::int64_t>(row->cost) + std::int64_t{info->lv()} * row->cost_add : 0;
  // A price of 0 or less hides the button. A row placed outside the tree has -1 for both cost and
  // cost_add, which gives -2 at level 1, so no level-up is offered for it.
  if (!info || info->is_lv_max() || price <= 0) {
    btn_levelup_->hide();
    return;
  }
  btn_levelup_->set_info(skill_hero_enum::COST_TYPE, price, false);
  btn_levelup_->show();
}

void skill_hero_levelup::onLevelupTouch() {
  if (did_click() || !skill_hero_info_ || !btn_levelup_) return;
  // The button is reset here when the level-up is refused; after a success it is left to the
  // redraw that the refresh event brings.
  if (!skills().levelup(skill_hero_info_->skill_hero_index())) btn_levelup_->reset();
}

// The kind of goods is not looked at: the same price is handed to the button again, and the texts
// stay as drawn.
void skill_hero_levelup::onGoodsRefresh(ns_goods::goods_enum::goods_type) { set_cost(); }

void skill_hero_levelup::onSkillHeroRefresh(skill_hero_enum::index) {
  // The event's index is ignored, so a change to another skill redraws this one too. With a cap of
  // 10, the step from 9 to 10 makes is_lv_max true, and the popup closes instead of previewing
  // level 11.
  if (!skill_hero_info_ || skill_hero_info_->is_lv_max()) {
    hide(true);
    return;
  }
  draw();
}

}  // namespace ns_skill_hero::levelup
