/*
 * Builds talks whose speaker is a story character, looking the displayed name up in the language
 * texts under the index's enum name.
 */
#include "src/features/tutorial/tuto_type_story.h"

#include "src/services/game/lang_mgr.h"

namespace ns_tutorial {

std::string tuto_type_story::str_name(tutorial_enum::talk_index in_talk_index) {
  const std::string_view key = tutorial_enum::TALK_INDEX_NAMES.name(in_talk_index);
  // An index without a name in the table skips the text lookup.
  if (key.empty()) return "";
  return lang_mgr::instance().get_text(std::string(key));
}

bool tuto_type_story::set_talk(const std::string& in_text, bool in_is_add_mask_touch_event, bool in_set_mask,
                               tutorial_enum::msg_dir in_dir, tutorial_enum::talk_index in_talk_index,
                               bool in_is_tip) {
  return tuto_type_abstract::set_talk({in_text, in_dir, str_name(in_talk_index), nullptr, in_is_tip},
                                      in_is_add_mask_touch_event, in_set_mask);
}

}  // namespace ns_tutorial
