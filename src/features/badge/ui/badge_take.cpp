/*
 * Shows one newly gained badge and offers to view or wear it. build creates the widgets and binds
 * the buttons, set_info then validates the badge and fills the widgets, and the click handlers act
 * on the index that set_info kept. That index is the shared state: while it is NONE, the view and
 * equip buttons do nothing.
 */
#include "src/features/badge/ui/badge_take.h"

#include "src/features/profile/profile_mgr.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/badge/badge_mgr.h"
#include "src/features/badge_equip/badge_equip_info_mgr.h"

namespace ns_badge::take {

namespace {

// The kit button's label: the text of the language key.
void label(engine::ui::button* in_btn, const char* in_key) {
  engine::transform* child = in_btn ? in_btn->game_obj().transform().find("Text") : nullptr;
  auto* txt = child ? child->game_obj().get_component<engine::ui::text>() : nullptr;
  if (txt) txt->set_text(lang_mgr::instance().get_text(in_key));
}

}  // namespace

// The results of these checks aren't used; set_info tests each widget again, so it can still fill
// the others when one is missing.
void badge_take::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_title_.get(), "txt_title");
  u.check_null(TAG, txt_desc_.get(), "txt_desc");
  u.check_null(TAG, badge_.get(), "badge");
}

bool badge_take::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  badge_index_ = util_mgr::instance().unpack<badge_enum::index>(in_obj_list, 0, badge_enum::index::NONE);
  const badge_mgr& badges = badge_mgr::instance();
  const auto row = badges.get_data(badge_index_);
  if (!badge_info_mgr_my::instance().get_item(badge_index_) || !row) {
    // Forgets the index just unpacked, so the click handlers can't act on a badge that was
    // refused.
    badge_index_ = badge_enum::index::NONE;
    return false;
  }
  const std::string name = badges.str_name(row.get());
  if (txt_title_) txt_title_->set_text(name);
  if (txt_desc_) {
    txt_desc_->set_text(lang_mgr::fill_placeholder(lang_mgr::instance().get_text("GACHA_BOX_TAKE_DESC"), 0, name));
  }
  // The picture's own set_info runs first, and its answer decides whether the picture object is
  // visible.
  if (badge_) util_mgr::instance().set_visible_obj(&badge_->game_obj(), badge_->set_info(badge_index_));
  return true;
}

void badge_take::onViewClick() {
  if (did_click() || badge_index_ == badge_enum::index::NONE) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (!ns_profile::profile_mgr::instance().show_manage(game_info_mgr::instance().uid(),
                                                       ns_profile::manage::manage_type::BADGE)) {
    game_mgr::instance().show_coming_soon_popup("");
  }
  // Closes even when the profile page could not be shown and the coming-soon popup was opened
  // instead.
  hide(true);
}

void badge_take::onEquipClick() {
  if (did_click() || badge_index_ == badge_enum::index::NONE) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the scene is NONE. The badge is still worn, because the store writes
  // to GAME's sets whatever scene it gets; the scene only travels on with the refresh.
  const auto scene = scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
  // Set -1 means the current set, and the first flag asks for the equip refresh. On failure the
  // popup stays open, so the player can still view the badge or close it.
  if (ns_badge_equip::badge_equip_info_mgr_my::instance().equip_set(scene, -1, badge_index_, true, false)) hide(true);
}

void badge_take::build(engine::game_object& in_root) {
  using kit = popup_template_kit;
  auto* window = kit::make_popup_window(in_root, {520.0f, 520.0f});
  auto* p = in_root.add_component<badge_take>();
  widgets w;
  w.txt_title = kit::make_text(window, "txt_title", {0.0f, 210.0f}, {460.0f, 50.0f}, kit::CENTRED);
  auto* pic = kit::make_box(window, "badge", {0.0f, 60.0f}, {160.0f, 160.0f});
  // The badge component and the image it draws into sit on the same object, so hiding that object
  // in set_info hides both.
  w.badge = pic->add_component<ns_pic::badge>();
  w.badge->set_img(pic->add_component<engine::ui::image>());
  w.txt_desc = kit::make_text(window, "txt_desc", {0.0f, -90.0f}, {460.0f, 60.0f});
  label(kit::make_button(window, "btn_view", {-120.0f, -190.0f}, p, &badge_take::onViewClick), "VIEW");
  label(kit::make_button(window, "btn_equip", {120.0f, -190.0f}, p, &badge_take::onEquipClick), "EQUIP");
  // The cast gives the target the same class as the one named in the member pointer.
  kit::make_button(window, "btn_close", {220.0f, 220.0f}, static_cast<ns_popup::popup*>(p),
                   &ns_popup::popup::onCloseClick);
  p->set_widgets(w);
}

}  // namespace ns_badge::take
