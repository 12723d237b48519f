/*
 * Shows one page of a story at a time by hiding all of them and then activating the chosen one.
 * Previous and next go through set_page, which keeps the current index.
 */
#include "src/features/story/ui/story_img.h"

namespace ns_story {

void story_img::set_items(std::vector<engine::game_object*> in_items) {
  items_.clear();
  for (engine::game_object* page : in_items) items_.emplace_back(page);
  has_items_ = true;
}

bool story_img::set_page(int in_index) {
  hide_all();
  // An index outside the list leaves every page hidden and the current index unchanged.
  if (in_index < 0 || in_index >= static_cast<int>(items_.size())) return false;
  engine::game_object* page = items_[static_cast<std::size_t>(in_index)].get();
  if (page) page->set_active(true);
  current_index_ = in_index;
  return true;
}

bool story_img::hide_all() {
  if (!has_items_) return false;
  for (auto& page : items_) {
    if (engine::game_object* p = page.get()) p->set_active(false);
  }
  return true;
}

engine::game_object* story_img::get_item(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(items_.size())) return nullptr;
  return items_[static_cast<std::size_t>(in_index)].get();
}

bool story_img::prev_page() {
  if (current_index_ <= 0) return false;
  return set_page(current_index_ - 1);
}

bool story_img::next_page() {
  // With three pages, index 2 stops here, before set_page(3) could hide the page on view.
  if (is_last_page()) return false;
  return set_page(current_index_ + 1);
}

}  // namespace ns_story
