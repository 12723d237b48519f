// ns_story::story_enum: the stories (only the opening one so far) and how they are shown.
#pragma once

namespace ns_story {

class story_enum {
 public:
  enum class index : int { NONE = -1, CHAPTER_1 = 0, END = 1 };
  enum class type : int { VORUN = 0 };
};

constexpr const char* nrbf_enum_name(story_enum::index) { return "ns_story.story_enum+index"; }

}  // namespace ns_story
