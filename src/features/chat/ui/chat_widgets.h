// What the chat's rows, ticker and block list share: the sender's picture (the armour's portrait
// with the badge), the crown of a ranked sender, and the name and rank texts, in which another
// player's name and text never carry rich-text tags of their own.
#pragma once

#include <string>

#include "engine/core/vec2.h"
#include "src/features/chat/chat_info.h"

namespace engine {
class game_object;
namespace ui {
class image;
}  // namespace ui
}  // namespace engine

namespace ns_pic {
class pic_hero;
}  // namespace ns_pic

namespace ns_chat::widgets {

// A hero picture (image "img_pic" and badge "badge") under the parent.
ns_pic::pic_hero* make_pic_hero(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                engine::vec2 in_size);
// The crown of the sender's cached rank (1 to 3) shown; hidden without one. False without image.
bool set_crown(engine::ui::image* in_img, const std::string& in_uid);
// The sender's rank tag, or the text of "RANK_ETC" when there is none.
std::string str_rank_or_etc(const std::string& in_uid);
// A name cut to that many characters (then ".."), safe for rich text.
std::string str_name(const std::string& in_name, int in_max_len);
// A message text as stored, safe for rich text.
std::string str_msg(const std::string& in_msg);

}  // namespace ns_chat::widgets
