/*
 * Builds the sender's picture and prepares the crown, rank, name and message texts for the chat's
 * views. The crown and the rank tag are looked up by uid in the ranking store and the chat
 * manager, so callers need only the sender's uid. Texts written by other players pass through
 * str_name or str_msg, which escape them before they reach a label.
 */
#include "src/features/chat/ui/chat_widgets.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/chat_ranking_info_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/pic/pic_hero.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/util_lang.h"

namespace ns_chat::widgets {

ns_pic::pic_hero* make_pic_hero(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                engine::vec2 in_size) {
  using kit = popup_template_kit;
  if (!in_parent) return nullptr;
  engine::game_object* obj = kit::make_box(in_parent, in_name, in_pos, in_size);
  obj->set_active(false);  // the picture wakes with its parts set
  auto* img = kit::make_image(obj, "img_pic", {0.0f, 0.0f}, in_size);
  img->set_raycast_target(false);
  // The badge sits towards the upper right corner and scales with the picture: at 48 by 48 it is
  // 16.8 wide and high, and 16.8 off the centre on both axes.
  engine::game_object* badge_obj = kit::make_box(obj, "badge", {in_size.x * 0.35f, in_size.y * 0.35f},
                                                 {in_size.x * 0.35f, in_size.y * 0.35f});
  auto* badge = badge_obj->add_component<ns_pic::badge>();
  badge->set_img(badge_obj->add_component<engine::ui::image>());
  auto* pic = obj->add_component<ns_pic::pic_hero>();
  pic->set_img_pic(img);
  pic->set_badge_widget(badge);
  obj->set_active(true);
  return pic;
}

bool set_crown(engine::ui::image* in_img, const std::string& in_uid) {
  if (!in_img) return false;
  auto crown = ns_ranking::ranking_mgr::instance().get_crown_sprite(chat_ranking_info_mgr::instance().get_rank(in_uid));
  const bool shown = crown != nullptr;
  if (shown) in_img->set_sprite(std::move(crown));
  // Hiding matters because the image is reused: otherwise the crown of an earlier sender would
  // stay beside an unranked one.
  util_mgr::instance().set_visible_obj(in_img, shown);
  return true;
}

std::string str_rank_or_etc(const std::string& in_uid) {
  std::string rank = chat_mgr::instance().str_rank(in_uid);
  return rank.empty() ? lang_mgr::instance().get_text("RANK_ETC") : rank;
}

std::string str_name(const std::string& in_name, int in_max_len) {
  // Cut first, escaped second: the other way round, the characters added by escaping would count
  // towards the limit and the cut could split them.
  return util_mgr::instance().escape_rich_text(util_lang::instance().str_name_brief(in_name, in_max_len));
}

std::string str_msg(const std::string& in_msg) { return util_mgr::instance().escape_rich_text(in_msg); }

}  // namespace ns_chat::widgets
