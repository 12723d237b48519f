/*
 * Splits marked-up text into runs of equal style in one pass from left to right. read_tag
 * recognises a tag, parse keeps the open ones on a stack, and style_of rebuilds the current style
 * from that stack after each push or pop. Anything that is not a valid tag, or closes something
 * other than the innermost open one, stays in the text as written. strip joins the runs of the
 * same parse, so it keeps those leftovers too.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

namespace engine::ui {

namespace {

enum class tag_kind { bold, italic, color_tag, size_tag };

struct open_tag {
  tag_kind kind;
  color c;
  int size;
};

struct tag {
  bool closing = false;
  tag_kind kind = tag_kind::bold;
  color c;
  int size = 0;
  std::size_t length = 0;
};

std::string_view unquote(std::string_view v) {
  // The length check keeps a lone quote mark from matching itself as both opening and closing.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// Reads a tag at text[pos] == '<'; nullopt when it is not one of ours, well-formed.
std::optional<tag> read_tag(std::string_view text, std::size_t pos) {
  // The body runs to the nearest '>', so in "<<b>" the first '<' reads body "<b", fails and
  // becomes text, and the next position then finds the bold tag.
  const std::size_t end = text.find('>', pos);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view body = text.substr(pos + 1, end - pos - 1);
  tag t;
  t.length = end - pos + 1;
  if (body == "b" || body == "/b") {
    t.kind = tag_kind::bold;
    t.closing = body[0] == '/';
    return t;
  }
  if (body == "i" || body == "/i") {
    t.kind = tag_kind::italic;
    t.closing = body[0] == '/';
    return t;
  }
  if (body == "/color") {
    t.kind = tag_kind::color_tag;
    t.closing = true;
    return t;
  }
  if (body == "/size") {
    t.kind = tag_kind::size_tag;
    t.closing = true;
    return t;
  }
  if (body.starts_with("color=")) {
    const auto c = rich_text::parse_color(unquote(body.substr(6)));
    if (!c) return std::nullopt;
    t.kind = tag_kind::color_tag;
    t.c = *c;
    return t;
  }
  if (body.starts_with("size=")) {
    const std::string_view v = unquote(body.substr(5));
    int n = 0;
    const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The number must fill the whole value: "12px", zero, negative and overflowing sizes all make
    // the tag plain text.
    if (ec != std::errc() || p != v.data() + v.size() || n <= 0) return std::nullopt;
    t.kind = tag_kind::size_tag;
    t.size = n;
    return t;
  }
  return std::nullopt;
}

rich_text::run style_of(const std::vector<open_tag>& stack) {
  rich_text::run r;
  // Walks from outermost to innermost, so the innermost colour or size wins, and popping it brings
  // the outer one back.
  for (const auto& o : stack) {
    switch (o.kind) {
      case tag_kind::bold: r.bold = true; break;
      case tag_kind::italic: r.italic = true; break;
      case tag_kind::color_tag: r.run_color = o.c; break;
      case tag_kind::size_tag: r.size = o.size; break;
    }
  }
  return r;
}

}  // namespace

std::optional<color> rich_text::parse_color(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    // Both lengths include the '#': six or eight digits follow it.
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    return color::from_hex(value);
  }
  struct named {
    const char* name;
    color c;
  };
  static const named names[] = {
      {"black", color::black()},          {"white", color::white()},
      {"red", color::red()},              {"green", color::from_bytes(0, 128, 0)},
      {"lime", color(0, 1, 0)},           {"blue", color(0, 0, 1)},
      {"yellow", color(1, 1, 0)},         {"cyan", color(0, 1, 1)},
      {"magenta", color(1, 0, 1)},        {"orange", color::from_bytes(255, 165, 0)},
      {"grey", color::from_bytes(128, 128, 128)}, {"gray", color::from_bytes(128, 128, 128)},
      {"purple", color::from_bytes(128, 0, 128)}, {"brown", color::from_bytes(165, 42, 42)},
  };
  for (const auto& n : names) {
    // Names match exactly, so "Red" is not found and its tag stays visible as text.
    if (value == n.name) return n.c;
  }
  return std::nullopt;
}

std::vector<rich_text::run> rich_text::parse(std::string_view text) {
  std::vector<run> out;
  std::vector<open_tag> stack;
  run current = style_of(stack);
  // Must run before the stack changes, while current still holds the style its text was gathered
  // under. Neighbours of equal style merge, so "a<b></b>c" yields the single run "ac".
  auto flush = [&] {
    if (current.text.empty()) return;
    if (!out.empty()) {
      run& last = out.back();
      if (last.run_color == current.run_color && last.size == current.size && last.bold == current.bold &&
          last.italic == current.italic) {
        last.text += current.text;
        current.text.clear();
        return;
      }
    }
    out.push_back(current);
    current.text.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      if (auto t = read_tag(text, i)) {
        if (!t->closing) {
          flush();
          stack.push_back({t->kind, t->c, t->size});
          current = style_of(stack);
          i += t->length;
          continue;
        }
        // Only the innermost tag can close: in "<b><i>x</b>" the "</b>" is kept as bold italic
        // text. Tags never closed apply to the end.
        if (!stack.empty() && stack.back().kind == t->kind) {
          flush();
          stack.pop_back();
          current = style_of(stack);
          i += t->length;
          continue;
        }
      }
    }
    current.text += text[i];
    ++i;
  }
  flush();
  return out;
}

std::string rich_text::strip(std::string_view text) {
  std::string out;
  for (const auto& r : parse(text)) out += r.text;
  return out;
}

}  // namespace engine::ui
