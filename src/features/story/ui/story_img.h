// ns_story::story_img: the pages of one story, on the root of its template; one page shows at a
// time.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace ns_story {

class story_img : public engine::component {
 public:
  static constexpr const char* TAG = "story.story_img";

  void set_items(std::vector<engine::game_object*> in_items);
  int current_index() const { return current_index_; }
  // -1 without a list.
  int page_count() const { return has_items_ ? static_cast<int>(items_.size()) : -1; }
  bool is_first_page() const { return current_index_ == 0; }
  bool is_last_page() const { return has_items_ && current_index_ == static_cast<int>(items_.size()) - 1; }

  // Hides every page; within the list, shows that one and makes it current.
  bool set_page(int in_index);
  bool hide_all();
  engine::game_object* get_item(int in_index) const;
  bool prev_page();
  bool next_page();

 private:
  std::vector<engine::ref<engine::game_object>> items_;
  bool has_items_ = false;
  int current_index_ = -1;
};

}  // namespace ns_story
