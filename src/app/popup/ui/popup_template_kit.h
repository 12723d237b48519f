// popup_template_kit: the building blocks of the popups' and widgets' object templates: boxes laid
// out from their parent's centre, texts and images that ignore pointer hits, buttons with a
// "Text" label, and a popup's full-screen dark root with its window. Stateless.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class popup_template_kit {
 public:
  static constexpr const char* TAG = "popup_template_kit";

  // A box of that size centred at pos from its parent's centre.
  static engine::game_object* make_box(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                       engine::vec2 in_size);
  static engine::ui::text* make_text(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                     engine::vec2 in_size);
  static engine::ui::image* make_image(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                       engine::vec2 in_size);
  // The popup's root as a full-screen background of that darkness, with the canvas group its
  // fade works on.
  static void make_background(engine::game_object& in_root, float in_alpha);
  // A background of 0.6 and the window of that size inside it.
  static engine::game_object* make_popup_window(engine::game_object& in_root, engine::vec2 in_size);

  // A 160 x 60 button with an image and a child label named "Text"; the handler runs on click
  // while its owner lives.
  template <class T>
  static engine::ui::button* make_button(engine::game_object* in_parent, const char* in_name, engine::vec2 in_pos,
                                         T* in_owner, void (T::*in_handler)()) {
    auto* obj = make_box(in_parent, in_name, in_pos, {160.0f, 60.0f});
    obj->add_component<engine::ui::image>();
    auto* btn = obj->add_component<engine::ui::button>();
    make_text(obj, "Text", {0.0f, 0.0f}, {150.0f, 50.0f});
    engine::ref<T> target(in_owner);
    btn->on_click().add([target, in_handler] {
      if (target) (target.get()->*in_handler)();
    });
    return btn;
  }
};
