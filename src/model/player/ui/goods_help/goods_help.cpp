/*
 * Fills the popup from one goods type and carries out its action button. set_info stores the type
 * in goods_type_, and the title, picture, description and button label are all derived from that
 * field, so it must be set before the setters run. onActionClick tests the same two stones as
 * str_action; a goods added to one has to be added to the other, or the label and the tap
 * disagree.
 */
#include "src/model/player/ui/goods_help/goods_help.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/model/player/reward_mgr.h"

namespace ns_goods::help {

void goods_help::set_widgets(const widgets& in_widgets) {
  txt_title_ = in_widgets.txt_title;
  img_pic_ = in_widgets.img_pic;
  txt_desc_ = in_widgets.txt_desc;
  btn_action_ = in_widgets.btn_action;
}

void goods_help::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, img_pic_.get(), "img_pic");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, btn_action_.get(), "btn_action");
}

bool goods_help::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  goods_type_ = util_mgr::instance().unpack<goods_type_t>(in_obj_list, 0, goods_type_t::NONE);
  // goods_type_ is already overwritten here, so this refusal leaves it at NONE while the widgets
  // keep their former content. An empty list is refused earlier and leaves the field alone.
  if (goods_type_ == goods_type_t::NONE) return false;
  set_title();
  set_pic();
  set_desc();
  set_btn();
  return true;
}

bool goods_help::set_title() {
  return util_mgr::instance().set_text(
      txt_title_.get(),
      ns_reward::reward_mgr::instance().str_reward(ns_reward::reward_enum::type::GOODS, static_cast<int>(goods_type_)),
      "");
}

bool goods_help::set_pic() {
  engine::ui::image* img = img_pic_.get();
  if (!img) return false;
  auto pic =
      ns_reward::reward_mgr::instance().get_pic(ns_reward::reward_enum::type::GOODS, static_cast<int>(goods_type_));
  if (pic) img->set_sprite(pic);
  // Set on both paths: a goods without a picture hides the image instead of showing the last
  // sprite, and the next goods with one brings it back.
  return util_mgr::instance().set_visible_obj(img, pic != nullptr);
}

bool goods_help::set_desc() { return util_mgr::instance().set_text(txt_desc_.get(), str_desc(), ""); }

bool goods_help::set_btn() {
  btn_common* btn = btn_action_.get();
  if (!btn) return false;
  btn->set_text(str_action());
  return true;
}

std::string goods_help::str_desc() const {
  const char* key = nullptr;
  switch (goods_type_) {
    case goods_type_t::GOLD:
      key = "GOODS_DESC_GOLD";
      break;
    case goods_type_t::EQUIPMENT_STONE:
      key = "GOODS_DESC_EQUIPMENT_STONE";
      break;
    case goods_type_t::HERO_STONE:
      key = "GOODS_DESC_HERO_STONE";
      break;
    case goods_type_t::BERSERKER_STONE:
      key = "GOODS_DESC_BERSERKER_STONE";
      break;
    case goods_type_t::SANTA_SLIME2:
      key = "GOODS_DESC_SANTA_SLIME";
      break;
    default:
      // Leaves before the lookup, so key is never null when get_text is called.
      return std::string();
  }
  return lang_mgr::instance().get_text(key);
}

std::string goods_help::str_action() const {
  const bool moves = goods_type_ == goods_type_t::EQUIPMENT_STONE || goods_type_ == goods_type_t::HERO_STONE;
  return lang_mgr::instance().get_text(moves ? "MOVE" : "CONFIRM");
}

void goods_help::onActionClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  using dungeon = ns_dungeon::dungeon_enum::index;
  using scene = ns_scene::scene_enum::index;
  dungeon target = dungeon::NONE;
  scene target_scene = scene::NONE;
  if (goods_type_ == goods_type_t::EQUIPMENT_STONE) {
    target = dungeon::DWARF;
    target_scene = scene::DUNGEON_DWARF;
  } else if (goods_type_ == goods_type_t::HERO_STONE) {
    target = dungeon::FLAME;
    target_scene = scene::DUNGEON_FLAME;
  }
  if (target != dungeon::NONE) {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    // Without a scene manager the current scene counts as NONE, which differs from either dungeon
    // scene, so the overview still opens.
    const scene current = scenes ? scenes->current_scene_index() : scene::NONE;
    if (current != target_scene) {
      // Runs before show_overview, so that closing every popup cannot also close what the overview
      // opens.
      ns_popup::popup_mgr::instance().hide_all(true, true);
      ns_dungeon::dungeon_mgr::instance().show_overview(target);
    }
  }
  hide(true);
}

}  // namespace ns_goods::help
