/*
 * Keeps the text as UTF-8 but measures it in UTF-16 units. Changes from code, typing and backspace
 * all end in set(), which cuts to the limit, refreshes what is shown and then notifies if the text
 * changed. The content type is checked only in append(), so text set from code can hold characters
 * that typing would refuse. Typing, backspace and submit need the focus, which activate() gives.
 */
#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

// Decodes one UTF-8 sequence at s[i]; a malformed byte reads as U+FFFD and advances by one.
char32_t next_code_point(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  // The top bits of the first byte give the length, so 0xC3 starts a pair. A stray continuation
  // byte, or a sequence cut off by the end of the string, counts as malformed.
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask drops the length bits. For C3 A9, 0xC3 & 0x1F is 3, and the loop makes (3 << 6) |
  // 0x29 = 0xE9.
  char32_t cp = len == 1 ? b0 : (b0 & (0x7F >> len));
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((b & 0xC0) != 0x80) {
      // Skips only the first byte, so the byte that broke the sequence is decoded afresh and may
      // start a character.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(len);
  return cp;
}

// Code points from 0x10000 up take a surrogate pair in UTF-16.
int units_of(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

// The longest prefix of whole characters within `limit` UTF-16 units.
std::string cut_to(std::string_view s, int limit) {
  if (limit <= 0) return std::string(s);
  int units = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t j = i;
    const char32_t cp = next_code_point(s, j);
    // A pair is never split: with a limit of 3, two letters and an emoji keep only the letters.
    if (units + units_of(cp) > limit) break;
    units += units_of(cp);
    i = j;
  }
  return std::string(s.substr(0, i));
}

}  // namespace

int input_field::utf16_length(std::string_view s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size();) n += units_of(next_code_point(s, i));
  return n;
}

void input_field::set_character_limit(int n) {
  limit_ = n < 0 ? 0 : n;
  if (limit_ > 0 && utf16_length(text_) > limit_) set(text_, true);
}

void input_field::set(std::string t, bool notify) {
  std::string cut = cut_to(t, limit_);
  // Compared after the cut, so extra text beyond the limit raises no event.
  if (cut == text_) {
    refresh_shown();
    return;
  }
  text_ = std::move(cut);
  refresh_shown();
  if (notify) on_value_changed_.invoke(text_);
}

void input_field::set_text_component(ui::text* t) {
  text_component_ = ref<ui::text>(t);
  refresh_shown();
}

void input_field::set_placeholder(graphic* g) {
  placeholder_ = ref<graphic>(g);
  refresh_shown();
}

void input_field::refresh_shown() {
  if (ui::text* t = text_component_.get()) {
    if (content_ == engine::ui::content_type::password) {
      // One star per UTF-16 unit, so an emoji shows as two.
      t->set_text(std::string(static_cast<std::size_t>(utf16_length(text_)), '*'));
    } else {
      t->set_text(text_);
    }
  }
  if (graphic* p = placeholder_.get()) p->set_enabled(text_.empty());
}

bool input_field::accepts(char32_t c, const std::string& so_far) const {
  if (c == '\n' || c == '\r') return line_ == engine::ui::line_type::multi_line_newline;
  if (c < 0x20) return false;
  const bool digit = c >= '0' && c <= '9';
  switch (content_) {
    case engine::ui::content_type::standard:
    case engine::ui::content_type::password: return true;
    case engine::ui::content_type::pin: return digit;
    case engine::ui::content_type::integer_number: return digit || (c == '-' && so_far.empty());
    case engine::ui::content_type::decimal_number:
      return digit || (c == '-' && so_far.empty()) || (c == '.' && so_far.find('.') == std::string::npos);
    case engine::ui::content_type::alphanumeric:
      return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  return false;
}

void input_field::activate() {
  if (!is_active_and_enabled() || !is_interactable()) return;
  focused_ = true;
  if (event_system* es = event_system::current()) es->set_selected_game_object(&game_obj());
}

void input_field::deactivate() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls deactivate() again returns at once.
  focused_ = false;
  on_end_edit_.invoke(text_);
}

bool input_field::append(std::string_view typed) {
  if (!focused_ || read_only_ || !is_interactable()) return false;
  std::string next = text_;
  bool any = false;
  for (std::size_t i = 0; i < typed.size();) {
    const std::size_t start = i;
    const char32_t cp = next_code_point(typed, i);
    // A refused character is skipped and the rest still read: "12a3" enters 123 in an integer
    // field. Reaching the limit stops the loop instead.
    if (!accepts(cp, next)) continue;
    if (limit_ > 0 && utf16_length(next) + units_of(cp) > limit_) break;
    next.append(typed.substr(start, i - start));
    any = true;
  }
  if (!any) return false;
  set(std::move(next), true);
  return true;
}

bool input_field::backspace() {
  if (!focused_ || read_only_ || text_.empty()) return false;
  // Walks back from the last byte over continuation bytes to the first byte of the character, so a
  // two-byte letter goes whole.
  std::size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  set(text_.substr(0, cut), true);
  return true;
}

void input_field::submit() {
  if (!focused_) return;
  if (line_ == engine::ui::line_type::multi_line_newline) {
    // Goes through append(), so read-only and the limit apply to the line break too, and the field
    // stays focused.
    append("\n");
    return;
  }
  deactivate();
}

void input_field::on_pointer_click(pointer_event_data&) { activate(); }

void input_field::on_disable() {
  // Hidden or destroyed: the focus goes quietly, since listeners may already be gone with it.
  focused_ = false;
  selectable::on_disable();
}

}  // namespace engine::ui
