// hero_template_kit: the small builders the hero manage popup's templates share: a red dot on a
// tab and a hold-to-repeat button (tabs, labelled buttons, list rows and lists are the
// popup_template_kit's).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/vec2.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/ui/popup_template_kit.h"
#include "src/services/app/ui/pic/pic_berserker.h"
#include "src/services/app/ui/pic/pic_skill.h"

namespace hero_template_kit {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

// The tab strip over the pages holds five tabs side by side (level-up, growth, awakening, skill,
// berserker), all within the window's right part.
inline constexpr vec2 TAB_SIZE{108.0f, 56.0f};
inline vec2 tab_pos(int in_slot) { return {-228.0f + 114.0f * static_cast<float>(in_slot), 0.0f}; }

// A hero skill picture: its image, level text, equipped and berserker marks, element symbols,
// the spinning ring, and a button (used only where the picture takes taps). The skill strips of
// the deck panels use it too.
ns_pic::pic_skill* make_pic_skill(game_object* in_parent, const char* in_name, vec2 in_pos, vec2 in_size,
                                  bool in_use_btn);
// A berserker picture: the hero's figure in the form, its level, the owned layer and the equipped
// mark. Its button is in_btn, which takes the tap.
ns_pic::pic_berserker* make_pic_berserker(game_object* in_parent, vec2 in_pos, vec2 in_size, engine::ui::button* in_btn);

// A red dot in the tab's top right corner.
template <class Alarm>
void add_alarm(game_object* in_tab) {
  const vec2 size = engine::ui::rect_transform::of(*in_tab).size_delta();
  auto* dot = kit::make_image(in_tab, "img_alarm", {size.x * 0.5f - 10.0f, size.y * 0.5f - 10.0f}, {16.0f, 16.0f});
  dot->set_color(engine::color(1.0f, 0.2f, 0.2f, 1.0f));
  in_tab->add_component<Alarm>()->set_game_obj_alarm(&dot->game_obj());
}

// A hold-to-repeat button with an image to take the press and a label.
template <class Btn>
Btn* make_hold(game_object* in_parent, const char* in_name, vec2 in_pos, vec2 in_size, const char* in_label) {
  auto* obj = kit::make_box(in_parent, in_name, in_pos, in_size);
  obj->add_component<engine::ui::image>();
  auto* btn = obj->add_component<Btn>();
  kit::make_label(*obj)->set_text(in_label);
  return btn;
}

}  // namespace hero_template_kit
