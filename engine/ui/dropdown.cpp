/*
 * Keeps the option list, the chosen index and the caption in step. Every change to the list, the
 * value or a caption target ends in refresh_shown_value, and value changes that listeners may hear
 * pass through set.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::ui {

void dropdown::add_options(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, nullptr});
  refresh_shown_value();
}

void dropdown::add_options(const std::vector<option_data>& items) {
  options_.insert(options_.end(), items.begin(), items.end());
  refresh_shown_value();
}

void dropdown::clear_options() {
  options_.clear();
  value_ = 0;
  refresh_shown_value();
}

void dropdown::set(int v, bool notify) {
  const int last = static_cast<int>(options_.size()) - 1;
  // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0.
  const int c = last < 0 ? 0 : (v < 0 ? 0 : (v > last ? last : v));
  // The comparison uses the clamped value, so asking for 7 while 2 is already chosen redraws the
  // caption but tells no listener.
  if (c == value_) {
    refresh_shown_value();
    return;
  }
  value_ = c;
  refresh_shown_value();
  if (notify) on_value_changed_.invoke(value_);
}

void dropdown::refresh_shown_value() {
  // Index 0 of an empty list names no option, so the caption text is emptied and the image
  // disabled.
  const option_data* o = (value_ >= 0 && value_ < static_cast<int>(options_.size()))
                             ? &options_[static_cast<std::size_t>(value_)]
                             : nullptr;
  if (ui::text* t = caption_text_.get()) t->set_text(o ? o->text : std::string());
  if (ui::image* i = caption_image_.get()) {
    i->set_sprite(o ? o->image : nullptr);
    i->set_enabled(o && o->image);
  }
}

void dropdown::set_caption_text(ui::text* t) {
  caption_text_ = ref<ui::text>(t);
  refresh_shown_value();
}

void dropdown::set_caption_image(ui::image* i) {
  caption_image_ = ref<ui::image>(i);
  refresh_shown_value();
}

void dropdown::show() {
  if (is_active_and_enabled() && is_interactable()) expanded_ = true;
}

void dropdown::hide() { expanded_ = false; }

bool dropdown::select(int index) {
  if (!expanded_ || index < 0 || index >= static_cast<int>(options_.size())) return false;
  // Closing comes first, so listeners called by set_value already see the list as closed.
  hide();
  set_value(index);
  return true;
}

void dropdown::on_pointer_click(pointer_event_data&) {
  if (expanded_) {
    hide();
  } else {
    show();
  }
}

void dropdown::on_disable() {
  hide();
  selectable::on_disable();
}

}  // namespace engine::ui
