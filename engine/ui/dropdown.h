// A choice from a list of options (text and optional sprite). A click opens the list; picking
// an option closes it and sets the value. The value always names an existing option (clamped;
// 0 with an empty list), the caption shows the chosen option, and on_value_changed hears each
// change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_click_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class image;
class text;

struct option_data {
  std::string text;
  std::shared_ptr<const engine::sprite> image;
};

class dropdown : public selectable, public pointer_click_handler {
 public:
  static constexpr const char* TAG = "engine.ui.dropdown";

  const std::vector<option_data>& options() const { return options_; }
  void add_options(const std::vector<std::string>& texts);
  void add_options(const std::vector<option_data>& items);
  // Empties the list; the value goes back to 0 without telling the listeners.
  void clear_options();

  int value() const { return value_; }
  void set_value(int v) { set(v, true); }
  void set_value_without_notify(int v) { set(v, false); }
  // Shows the chosen option's text and sprite on the caption.
  void refresh_shown_value();

  ui::text* caption_text() const { return caption_text_.get(); }
  void set_caption_text(ui::text* t);
  ui::image* caption_image() const { return caption_image_.get(); }
  void set_caption_image(ui::image* i);

  bool is_expanded() const { return expanded_; }
  void show();
  void hide();
  // Picks an option from the open list (as a tap on its row): false when closed or out of range.
  bool select(int index);

  ui_event<int>& on_value_changed() { return on_value_changed_; }
  void on_pointer_click(pointer_event_data& e) override;

 protected:
  void on_disable() override;

 private:
  void set(int v, bool notify);

  std::vector<option_data> options_;
  int value_ = 0;
  bool expanded_ = false;
  ref<ui::text> caption_text_;
  ref<ui::image> caption_image_;
  ui_event<int> on_value_changed_;
};

}  // namespace engine::ui
