/*
 * Asks for confirmation of a chosen dungeon run and then starts it. Opening stores the dungeon,
 * level and toggle state, from which the question and the tick are drawn again after each toggle
 * tap. Toggling changes this popup alone; dungeon_mgr learns the choice at the enter tap, just
 * before the matching entry call. The build step creates the widgets, ties the taps to the
 * component and hands it the two parts it redraws.
 */
#include "src/features/dungeon/ui/enter/dungeon_enter.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dungeon_popup_params.h"

namespace ns_dungeon::enter {

using dungeon = dungeon_enum::index;

// The parameters are checked before anything is written, so a refused opening leaves the manager's
// auto switch as it was. The fields must be set before set_desc and set_auto, which read them. A
// missing text or tick does not refuse the opening.
bool dungeon_enter::set_info(const obj_list& in_obj_list) {
  const auto* p = params_of<enter_params>(in_obj_list);
  if (!p || p->dungeon == dungeon::NONE || p->lv <= 0) return false;
  dungeon_index_ = p->dungeon;
  lv_ = p->lv;
  dungeon_mgr::instance().set_is_enter_auto(false);
  is_auto_ = false;
  set_desc();
  set_auto();
  return true;
}

bool dungeon_enter::set_desc() {
  if (!txt_desc_) return false;
  const dungeon_mgr& dungeons = dungeon_mgr::instance();
  const lang_mgr& lang = lang_mgr::instance();
  // Name and level are joined and coloured first, then put as one piece into the sentence's {0},
  // so the colour covers just that part.
  const std::string target = util_mgr::instance().str_color(
      lang_mgr::fill_placeholders("{0} {1}", {dungeons.str_name(dungeon_index_), dungeons.str_lv(lv_)}), LV_COLOR);
  std::string text = lang_mgr::fill_placeholder(lang.get_text("DUNGEON_ENTER_CONFIRM"), 0, target);
  if (is_auto_) text = lang_mgr::fill_placeholders("{0}\n({1})", {text, lang.get_text("AUTO_PLAY_DESC")});
  txt_desc_->set_text(text);
  return true;
}

bool dungeon_enter::set_auto() {
  if (!img_auto_check_) return false;
  util_mgr::instance().set_visible_obj(img_auto_check_.get(), is_auto_);
  return true;
}

void dungeon_enter::onAutoClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  is_auto_ = !is_auto_;
  set_auto();
  set_desc();
}

void dungeon_enter::onEnterClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  dungeon_mgr& dungeons = dungeon_mgr::instance();
  // Written before the entry call, so that whatever the entry starts already finds the player's
  // choice.
  dungeons.set_is_enter_auto(is_auto_);
  switch (dungeon_index_) {
    case dungeon::DWARF: dungeons.enter_dwarf(lv_, true); break;
    case dungeon::GATE: dungeons.enter_gate(lv_, true); break;
    case dungeon::FLAME: dungeons.enter_flame(lv_, true); break;
    case dungeon::VORUN: dungeons.enter_vorun(lv_, true); break;
    // set_info refuses NONE but no other value, so a dungeon without an entry here ends in a
    // notice and the popup stays open.
    default:
      ns_notice::notice_mgr::instance().show_error_notice("");
      return;
  }
  // Entered or refused (the refusal has shown its notice or the key shortage popup), it closes.
  hide(true);
}

void dungeon_enter::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {600.0f, 360.0f});
  auto* p = in_root.add_component<dungeon_enter>();
  auto* desc = kit::make_text(window, "txt_desc", {0.0f, 60.0f}, {560.0f, 160.0f});
  auto* toggle = kit::make_button(window, "btn_auto", {-150.0f, -130.0f}, p, &dungeon_enter::onAutoClick);
  kit::set_label(toggle, lang_mgr::instance().get_text("AUTO_PLAY"));
  auto* tick = kit::make_image(&toggle->game_obj(), "img_auto_check", {-60.0f, 0.0f}, {30.0f, 30.0f});
  kit::set_label(kit::make_button(window, "btn_enter", {150.0f, -130.0f}, p, &dungeon_enter::onEnterClick),
                 lang_mgr::instance().get_text("START"));
  // The close handler belongs to the base popup, so the pointer is cast to that class to match it.
  kit::make_button(window, "btn_close", {270.0f, 150.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  p->set_widgets(desc, tick);
}

}  // namespace ns_dungeon::enter
