// ns_tutorial::tuto_type_story: the base of the story scripts, whose speakers are the story's
// named characters. A story counts as finished as soon as its script is made, skipped or not.
#pragma once

#include <string>

#include "src/features/tutorial/tuto_type_abstract.h"

namespace ns_tutorial {

class tuto_type_story : public tuto_type_abstract {
 public:
  static constexpr const char* TAG = "tutorial.tuto_type_story";

  // The speaker's name text ("AARON" .. "NOEL"); empty for any other index.
  static std::string str_name(tutorial_enum::talk_index in_talk_index);

  using tuto_type_abstract::set_talk;
  // A talk by a story speaker: the speaker's name, no picture.
  bool set_talk(const std::string& in_text, bool in_is_add_mask_touch_event, bool in_set_mask,
                tutorial_enum::msg_dir in_dir, tutorial_enum::talk_index in_talk_index, bool in_is_tip);

 protected:
  // A concrete story sets its number of steps first, then calls this.
  explicit tuto_type_story(tutorial_enum::index in_index) : tuto_type_abstract(in_index, true) {}
  void record_seen() { push_data(); }
};

}  // namespace ns_tutorial
