// ns_op_tool::op_screen: the console's scene on screen, over its pages. The root "op_tool" holds
// the control "control" with its tab buttons under "tab" ("item_user", "item_coupon",
// "item_chat") and its pages "user", "coupon" and "chat"; a page with tabs has its own "tab" row
// and sub-pages ("part_basic" ... "part_collection", "part_coupon_type" ...), a list page a
// "list" of rows "item_0" ... whose fields carry the names the pages give them (input_name,
// input_lv ...). The pages stay the state: every frame the screen shows them as they are (the
// selected tab unclickable, its page shown, the others hidden; the rows and texts), and what the
// operator types or clicks goes to the page it belongs to. Once the screen takes the questions
// over, a question a page asks (clearing the chat, generating codes) shows the "confirm" box.
// Main thread only; one screen at a time.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace ns_op_tool {

class control;

class op_screen final : public engine::component {
 public:
  static constexpr const char* TAG = "ns_op_tool.op_screen";
  // The console's window and its layout: the operators' desktop size.
  static constexpr int WIDTH = 1860;
  static constexpr int HEIGHT = 900;
  // Rows a list shows at once, and lines a text box; its arrows move through the rest.
  static constexpr int LIST_ROWS = 16;
  static constexpr int TEXT_LINES = 28;

  // Builds the screen of in_control under a new root object; the screen (owned by that object).
  static op_screen* build(control& in_control);
  // The screen while one is built, else null.
  static op_screen* current();

  // Presses the button at that path under the root ("control/tab/item_coupon"); false when there
  // is none, or it is hidden or unclickable (the selected tab). The screen follows at once.
  bool click(std::string_view in_path);
  // Types the text into the input field at that path as the operator does (the page hears it);
  // false when there is none.
  bool type(std::string_view in_path, const std::string& in_text);
  // The text shown at that path (a label, a button's label or an input field's text); "" for none.
  std::string shown(std::string_view in_path) const;
  // Whether the object at that path is there and shown.
  bool is_shown(std::string_view in_path) const;
  // The pages' questions are asked in the "confirm" box from now on.
  void take_questions();
  // Shows the pages as they stand now.
  void sync();
  // Forgets the pages (they are going): the screen then follows nothing.
  void detach() { control_ = nullptr; }

  // Builders' use: a step of sync().
  void add_sync(std::function<void()> in_sync) { syncs_.push_back(std::move(in_sync)); }
  control* get_control() const { return control_; }

 protected:
  void update() override { sync(); }
  void on_destroy() override;

 private:
  control* control_ = nullptr;
  std::function<void()> on_yes_;
  std::vector<std::function<void()>> syncs_;
};

}  // namespace ns_op_tool
