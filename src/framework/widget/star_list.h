// ns_pic::star_list: a row of stars; the first count are lit, the rest hidden.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/framework/widget/star_item.h"

namespace ns_pic {

class star_list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_pic.star_list";

  bool set_info(int in_count);
  // Hides every star; false for a missing or empty list.
  bool reset();
  star_item* get_item(int in_index) const;

  void set_sprite_normal(std::shared_ptr<const engine::sprite> in_sprite) { sprite_normal_ = std::move(in_sprite); }
  void add_item(star_item* in_item) { list_.emplace_back(in_item); }

 private:
  std::shared_ptr<const engine::sprite> sprite_normal_;
  std::vector<engine::ref<star_item>> list_;
};

}  // namespace ns_pic
