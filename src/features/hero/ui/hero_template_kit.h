// hero_template_kit: the small builders the hero manage popup's templates share: a tab with its
// check mark, a red dot on a tab, a labelled action button, a hold-to-repeat button, a list row's
// root and a list with its row template.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/vec2.h"
#include "engine/resources/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/app/popup/ui/popup_template_kit.h"

namespace hero_template_kit {

using engine::game_object;
using engine::vec2;
using kit = popup_template_kit;

game_object* make_tab(game_object* in_parent, const char* in_name, vec2 in_pos, vec2 in_size);
// A list row hangs from the top of its list: row 0 at the top, the next ones below.
void row_root(game_object& root, vec2 in_size);

template <class Alarm>
void add_alarm(game_object* in_tab) {
  auto* dot = kit::make_image(in_tab, "img_alarm", {70.0f, 22.0f}, {16.0f, 16.0f});
  dot->set_color(engine::color(1.0f, 0.2f, 0.2f, 1.0f));
  in_tab->add_component<Alarm>()->set_game_obj_alarm(&dot->game_obj());
}

template <class T>
engine::ui::button* make_action(game_object* in_parent, const char* in_name, vec2 in_pos, T* in_owner,
                                void (T::*in_handler)(), vec2 in_size, const char* in_label) {
  auto* btn = kit::make_button(in_parent, in_name, in_pos, in_owner, in_handler);
  engine::ui::rect_transform::of(btn->game_obj()).set_size_delta(in_size);
  if (engine::transform* label = btn->game_obj().transform().find("Text")) {
    if (auto* txt = label->game_obj().template get_component<engine::ui::text>()) txt->set_text(in_label);
  }
  return btn;
}

// A hold-to-repeat button with an image to take the press and a label.
template <class Btn>
Btn* make_hold(game_object* in_parent, const char* in_name, vec2 in_pos, vec2 in_size, const char* in_label) {
  auto* obj = kit::make_box(in_parent, in_name, in_pos, in_size);
  obj->add_component<engine::ui::image>();
  auto* btn = obj->add_component<Btn>();
  kit::make_text(obj, "Text", {0.0f, 0.0f}, {in_size.x - 6.0f, in_size.y - 6.0f})->set_text(in_label);
  return btn;
}

template <class List>
List* make_list(game_object* in_parent, const char* in_template, vec2 in_pos, vec2 in_size) {
  auto* list_obj = kit::make_box(in_parent, "list", in_pos, in_size);
  auto* proto = engine::templates::instantiate(in_template, list_obj);
  auto* rows = list_obj->add_component<List>();
  if (proto) rows->templates.emplace_back(proto);
  return rows;
}

}  // namespace hero_template_kit
