// A one-line (or multi-line) text entry. A click focuses it; typed text is filtered by the
// content type and cut at the character limit (counted in UTF-16 units, as the game counts name
// lengths); Return ends the edit (on_end_edit), as does deactivate(); a field that is hidden or destroyed
// loses its focus without a word. Setting the text from code
// applies the limit and tells on_value_changed when it changed. Its text component shows the
// text (stars for a password); the placeholder shows while it is empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/pointer_click_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class text;

enum class content_type { standard, integer_number, decimal_number, alphanumeric, pin, password };
enum class line_type { single_line, multi_line_submit, multi_line_newline };

class input_field : public selectable, public pointer_click_handler {
 public:
  static constexpr const char* TAG = "engine.ui.input_field";

  const std::string& get_text() const { return text_; }
  void set_text(std::string t) { set(std::move(t), true); }
  void set_text_without_notify(std::string t) { set(std::move(t), false); }
  // 0 for no limit.
  int character_limit() const { return limit_; }
  void set_character_limit(int n);
  engine::ui::content_type get_content_type() const { return content_; }
  void set_content_type(engine::ui::content_type c) { content_ = c; refresh_shown(); }
  engine::ui::line_type get_line_type() const { return line_; }
  void set_line_type(engine::ui::line_type l) { line_ = l; }
  bool read_only() const { return read_only_; }
  void set_read_only(bool v) { read_only_ = v; }

  ui::text* text_component() const { return text_component_.get(); }
  void set_text_component(ui::text* t);
  graphic* placeholder() const { return placeholder_.get(); }
  void set_placeholder(graphic* g);

  bool is_focused() const { return focused_; }
  void activate();
  // Ends the edit (on_end_edit with the text) if focused.
  void deactivate();

  // Typing while focused: each character is filtered and limited; false when nothing was typed
  // (not focused, read-only, not interactable, or every character refused).
  bool append(std::string_view typed);
  bool backspace();
  // The Return key: ends a single-line edit, or adds a line break when the field takes them.
  void submit();

  ui_event<const std::string&>& on_value_changed() { return on_value_changed_; }
  ui_event<const std::string&>& on_end_edit() { return on_end_edit_; }

  void on_pointer_click(pointer_event_data& e) override;

  // Length in UTF-16 code units.
  static int utf16_length(std::string_view s);

 protected:
  void on_disable() override;

 private:
  void set(std::string t, bool notify);
  bool accepts(char32_t c, const std::string& so_far) const;
  void refresh_shown();

  std::string text_;
  int limit_ = 0;
  engine::ui::content_type content_ = engine::ui::content_type::standard;
  engine::ui::line_type line_ = engine::ui::line_type::single_line;
  bool read_only_ = false;
  bool focused_ = false;
  ref<ui::text> text_component_;
  ref<graphic> placeholder_;
  ui_event<const std::string&> on_value_changed_;
  ui_event<const std::string&> on_end_edit_;
};

}  // namespace engine::ui
