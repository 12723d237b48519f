/*
 * Turns one level number into the popup's text and picture. set_info reads the level from the
 * opening params, finds its monster and hands both to the title, picture and description setters.
 * The description comes from static functions that need only the level, so it can be built without
 * an open popup. build has to run set_widgets first, because a setter without its widget returns
 * false and set_info ignores that result.
 */
#include "src/features/dungeon/ui/vorun/dungeon_info_vorun.h"

#include "engine/core/game_object.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/battle/scene_ingame/ui/monster_buff.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dungeon_popup_params.h"

namespace ns_dungeon::info {

// Both refusals come before the first setter, so a refused call leaves the widgets unchanged.
bool dungeon_info_vorun::set_info(const obj_list& in_obj_list) {
  const auto* p = params_of<info_vorun_params>(in_obj_list);
  if (!p || p->lv <= 0) return false;
  const monster_index monster = dungeon_mgr::instance().get_vorun_monster_index(p->lv);
  if (monster == monster_index::NONE) return false;
  set_title(monster, p->lv);
  set_pic(monster);
  set_desc(p->lv);
  // Dispatched after the three setters, so the refresh works on the new texts and picture.
  layout_refresh::dispatch_refresh();
  return true;
}

bool dungeon_info_vorun::set_title(monster_index in_monster, int in_lv) {
  if (!txt_title_) return false;
  txt_title_->set_text(lang_mgr::fill_placeholders(
      lang_mgr::instance().get_text("DUNGEON_VORUN_INFO_TITLE"),
      {ns_unit::unit_mgr::instance().str_lv(in_lv), ns_unit::monster::monster_mgr::instance().str_name(in_monster)}));
  return true;
}

bool dungeon_info_vorun::set_pic(monster_index in_monster) {
  if (!img_pic_) return false;
  const auto pic = ns_unit::monster::monster_mgr::instance().get_pic(in_monster);
  // With no picture the old sprite stays assigned but the image is hidden; the next level that has
  // one shows it again.
  if (pic) img_pic_->set_sprite(pic);
  util_mgr::instance().set_visible_obj(img_pic_.get(), pic != nullptr);
  return true;
}

bool dungeon_info_vorun::set_desc(int in_lv) {
  if (!txt_desc_) return false;
  txt_desc_->set_text(str_desc(in_lv));
  return true;
}

std::string dungeon_info_vorun::str_desc(int in_lv) {
  // An empty property line still keeps its line break, so a level without an element starts with a
  // blank line above the buffs.
  return lang_mgr::fill_placeholders("{0}\n{1}", {str_property(in_lv), str_ability(in_lv)});
}

std::string dungeon_info_vorun::str_property(int in_lv) {
  const auto property = dungeon_mgr::instance().get_monster_property_vorun(in_lv);
  if (property == ns_property::property_enum::index::NONE) return {};
  return lang_mgr::fill_placeholder(
      lang_mgr::instance().get_text("MONSTER_PROPERTY"), 0,
      util_mgr::instance().str_color(ns_property::property_mgr::instance().str_name(property), VALUE_COLOR));
}

std::string dungeon_info_vorun::str_ability(int in_lv) {
  // Filled and read within this call only. The element comes from the same lookup str_property
  // uses, so both lines agree for a level.
  ns_ability::ability_container container;
  const dungeon_mgr& dungeons = dungeon_mgr::instance();
  dungeons.make_monster_ability_vorun(&container, in_lv, dungeons.get_monster_property_vorun(in_lv));
  return ns_scene_ingame::monster_buff::str_ability(&container);
}

std::string dungeon_info_vorun::str_resistance(ns_ability::ability_enum::index in_ability, float in_ratio) {
  return ns_scene_ingame::monster_buff::str_resistance(in_ability, in_ratio);
}

void dungeon_info_vorun::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {600.0f, 520.0f});
  auto* p = in_root.add_component<dungeon_info_vorun>();
  auto* title = kit::make_text(window, "txt_title", {0.0f, 220.0f}, {560.0f, 50.0f}, kit::CENTRED);
  auto* pic = kit::make_image(window, "img_pic", {0.0f, 100.0f}, {160.0f, 160.0f});
  auto* desc = kit::make_text(window, "txt_desc", {0.0f, -110.0f}, {560.0f, 260.0f});
  // The component must exist before this button, which binds to it; the cast matches the pointer
  // to the base class that owns onCloseClick.
  kit::make_button(window, "btn_close", {270.0f, 230.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  p->set_widgets(pic, title, desc);
}

}  // namespace ns_dungeon::info
