/*
 * Turns a line of text into an action on the console's pages, steps the app until the packet
 * clients are empty or time runs out, and prints the page that is then current. Some actions go
 * through the screen's buttons and fields by path, with the page's own method or text as the
 * fallback when there is no screen or it declines. A question asked by a page arrives through
 * op_tool_mgr and is kept in pending_; run takes it out before it looks at the command, and "yes"
 * calls it. The object keeps references to the app, the control and the stream, so these must
 * outlive it.
 */
#include "src/tools/operator/op_console.h"

#include <chrono>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/core/app.h"
#include "engine/net/curl_transport.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/http_connect_best_redis.h"
#include "src/tools/operator/control.h"
#include "src/tools/operator/op_tool_mgr.h"
#include "src/tools/operator/ui/op_screen.h"

namespace ns_op_tool {

namespace {

// Splits at any whitespace and knows no quotes, so a name cannot hold a space: "type_add My Event
// 1 never" reads "My" as the name and "Event" as the use type, which parse_int turns into -1.
std::vector<std::string> words_of(const std::string& in_line) {
  std::istringstream in(in_line);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

bool queues_empty() {
  const lib_network::http_connect_best_abstract* clients[] = {lib_network::http_connect_best::instance(),
                                                              lib_network::http_connect_best_direct::instance(),
                                                              lib_network::http_connect_best_redis::instance()};
  for (const auto* c : clients) {
    // A client that has no instance counts as empty.
    if (c && !c->items().empty()) return false;
  }
  return true;
}

// The reward type's position in the rows' drop-down; -1 for one it does not offer.
int reward_type_position(int in_reward_type) {
  // Rows select their type by position in this list, not by its value: with a list of 1, 4, 7 the
  // type 4 gives position 1.
  const std::vector<int>& types = coupon::part_reward::reward_type_list();
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (types[i] == in_reward_type) return static_cast<int>(i);
  }
  return -1;
}

// Presses the screen's button at that path as the operator would; without a screen, or when that
// button cannot be pressed (the tab already chosen, a page not shown), the page's own action runs.
void press(const std::string& in_path, const std::function<void()>& in_action) {
  op_screen* screen = op_screen::current();
  // Exactly one of the two runs: in_action is called only when the click was not taken, so an
  // action is not carried out twice.
  if (!screen || !screen->click(in_path)) in_action();
}

// Types into the screen's field at that path; without one the page's own text is set.
void type_in(const std::string& in_path, const std::string& in_text, std::string& io_page_text) {
  op_screen* screen = op_screen::current();
  if (!screen || !screen->type(in_path, in_text)) io_page_text = in_text;
}

// The tab's button path under in_row ("control/tab/"), by its type.
std::string tab_path(const std::string& in_row, const op_tabs& in_tabs, int in_type) {
  // A type without a tab gives in_row alone, a path with no button name at its end.
  for (const op_tabs::tab& t : in_tabs.tabs()) {
    if (t.type == in_type) return in_row + t.object_name;
  }
  return in_row;
}

const char* const HELP =
    "commands:\n"
    "  tabs                          the console's tabs\n"
    "  find NICKNAME | load UID      load a player's save (USER)\n"
    "  page basic|goods|stage|weapon|acc|armor|soldier|trophy|collection\n"
    "                                show a page of the loaded save\n"
    "  types                         the coupon types (COUPON)\n"
    "  type_add NAME USE DATE        a new type (USE 0..3, DATE \"YYYY-MM-DD\" or never)\n"
    "  type_update NO NAME USE DATE | type_remove NO\n"
    "  rewards [POSITION]            the rewards of the type at that position of the list\n"
    "  reward_add POSITION REWARD_TYPE INDEX VALUE\n"
    "  reward_update NO REWARD_TYPE INDEX VALUE | reward_remove NO\n"
    "  generate POSITION N           N codes of the type at that position\n"
    "  chat | chat_refresh | chat_reset\n"
    "  yes | no                      answer the question asked\n"
    "  quit\n";

}  // namespace

op_console::op_console(engine::app& in_app, control& in_control, engine::net::curl_transport* in_transport,
                       std::ostream& out)
    : app_(in_app), control_(in_control), transport_(in_transport), out_(out) {
  // Only one question is held: a second one asked before the answer replaces the first. The
  // handler captures this, which is why the destructor must remove it.
  op_tool_mgr::instance().set_confirm([this](const std::string& in_text, std::function<void()> in_on_yes) {
    pending_text_ = in_text;
    pending_ = std::move(in_on_yes);
    out_ << "ask: " << in_text << " (yes/no)\n";
  });
}

op_console::~op_console() { op_tool_mgr::instance().set_confirm(nullptr); }

// One frame runs in any case, even with empty queues or a limit of 0, so that an action just taken
// gets its step. The steady clock keeps the limit right when the system time is changed. The limit
// is checked between frames, so a long frame can overrun it. Without a transport the loop steps
// with no pause.
bool op_console::settle(double in_max_seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(in_max_seconds);
  app_.step();
  while (!queues_empty() && std::chrono::steady_clock::now() < end) {
    if (transport_) transport_->wait(0.05);
    app_.step();
  }
  // The queues are read again, so requests that finished in the last frame before the limit still
  // count as done.
  return queues_empty();
}

bool op_console::run(const std::string& in_line) {
  const std::vector<std::string> w = words_of(in_line);
  // A blank line returns before pending_ is touched, so an open question survives it, and nothing
  // is stepped or printed.
  if (w.empty()) return true;
  const std::string& c = w[0];
  // A missing word reads as empty text, and num makes -1 of it, as of any word that is not a whole
  // number. Commands therefore need no check of their word count.
  auto arg = [&](std::size_t i) { return i < w.size() ? w[i] : std::string(); };
  auto num = [&](std::size_t i) { return parse_int(arg(i)); };
  // The words from i on, joined by one space (a date with its time).
  auto rest = [&](std::size_t i) {
    std::string out;
    for (std::size_t k = i; k < w.size(); ++k) out += (out.empty() ? "" : " ") + w[k];
    return out;
  };
  // A question stands only until the next line.
  std::function<void()> answer = std::move(pending_);
  // A moved-from std::function has no specified content, so it is emptied explicitly; print_page
  // relies on that to see whether a question is open.
  pending_ = nullptr;
  coupon::part_coupon& coupon = control_.coupon();
  user::part_user& user = control_.user();
  auto select = [&](control::type in_type) {
    press(tab_path("control/tab/", control_.tabs(), static_cast<int>(in_type)), [&] { control_.on_click_tab(in_type); });
  };
  auto select_user = [&](user::part_user::type in_type) {
    press(tab_path("control/user/tab/", user.tabs(), static_cast<int>(in_type)), [&] { user.on_click_tab(in_type); });
  };
  auto select_coupon = [&](coupon::part_coupon::type in_type) {
    press(tab_path("control/coupon/tab/", coupon.tabs(), static_cast<int>(in_type)), [&] { coupon.on_click_tab(in_type); });
  };
  // Leaves without frames or output and drops an open question; the caller settles what is still
  // under way.
  if (c == "quit" || c == "exit") return false;
  if (c == "help") {
    out_ << HELP;
  } else if (c == "yes") {
    // Since pending_ was emptied above, an action that asks again can store its new question here.
    // "no" needs no code, because the question is already gone.
    if (answer) answer();
  } else if (c == "no") {
  } else if (c == "tabs") {
    out_ << "tabs:";
    for (const op_tabs::tab& t : control_.tabs().tabs()) out_ << " " << t.label;
    out_ << "\n";
  } else if (c == "find" || c == "load") {
    select(control::type::USER);
    if (c == "find") {
      type_in("control/user/input_nickname", arg(1), user.input_nickname);
      press("control/user/btn_load", [&] { user.on_load_click(); });
    } else {
      type_in("control/user/input_uid", arg(1), user.input_uid);
      press("control/user/btn_load_uid", [&] { user.on_load_using_uid_click(); });
    }
  } else if (c == "page") {
    const std::string p = arg(1);
    // A missing or unknown page name falls through the whole chain to BASIC.
    const auto t = p == "goods"    ? user::part_user::type::GOODS
                   : p == "stage"  ? user::part_user::type::STAGE
                   : p == "weapon" ? user::part_user::type::WEAPON
                   : p == "acc"    ? user::part_user::type::ACC
                   : p == "armor"  ? user::part_user::type::ARMOR
                   : p == "soldier"    ? user::part_user::type::SOLDIER
                   : p == "trophy"     ? user::part_user::type::TROPHY
                   : p == "collection" ? user::part_user::type::COLLECTION
                                   : user::part_user::type::BASIC;
    select(control::type::USER);
    select_user(t);
  } else if (c == "types" || c == "type_add" || c == "type_update" || c == "type_remove") {
    select(control::type::COUPON);
    // Only "types" selects the type page; the other three commands work on its rows without
    // bringing it to the front, so the printed page may be another one.
    if (c == "types") {
      settle();
      select_coupon(coupon::part_coupon::type::COUPON_TYPE);
    }
    std::vector<coupon::part_coupon_type::item>& rows = coupon.coupon_type().items();
    if (c == "type_add") {
      coupon.coupon_type().add_item();
      coupon::part_coupon_type::item& row = rows.back();
      row.input_name = arg(1);
      // The use type is turned into its drop-down position: 2 gives position 2, while 7 or a word
      // gives -1.
      row.use_position = coupon::use_type_position(num(2));
      row.input_date = rest(3);
      row.on_update_click();
    } else if (c == "type_update" || c == "type_remove") {
      for (coupon::part_coupon_type::item& row : rows) {
        if (row.info.no != num(1)) continue;
        if (c == "type_remove") {
          row.on_remove_click();
        } else {
          row.input_name = arg(2);
          row.use_position = coupon::use_type_position(num(3));
          row.input_date = rest(4);
          row.on_update_click();
        }
      }
    }
  } else if (c == "rewards" || c == "reward_add" || c == "reward_update" || c == "reward_remove") {
    select(control::type::COUPON);
    coupon::part_reward& reward = coupon.reward();
    if (c == "rewards") {
      // The first visit of the tab loads the types: its answer first, then the reward page's.
      settle();
      select_coupon(coupon::part_coupon::type::REWARD);
      settle();
      // Chosen only after both waits, so the loaded list is there to choose from. A bare "rewards"
      // keeps the current choice.
      if (!arg(1).empty()) reward.on_list_coupon_type_select(num(1));
    } else if (c == "reward_add") {
      // POSITION names the coupon type, so that type is chosen before the new row is made.
      reward.on_list_coupon_type_select(num(1));
      reward.add_item();
      coupon::part_reward::item& row = reward.items().back();
      row.on_reward_type_select(reward_type_position(num(2)));
      row.on_reward_index_edit(arg(3));
      row.input_reward_value = arg(4);
      // The click has to be confirmed, so a reward is normally added by two lines: this command,
      // then "yes".
      row.on_update_click();
    } else {
      for (coupon::part_reward::item& row : reward.items()) {
        if (row.info.no != num(1)) continue;
        if (c == "reward_remove") {
          row.on_remove_click();
        } else {
          row.on_reward_type_select(reward_type_position(num(2)));
          row.on_reward_index_edit(arg(3));
          row.input_reward_value = arg(4);
          row.on_update_click();
        }
      }
    }
  } else if (c == "generate") {
    select(control::type::COUPON);
    settle();
    select_coupon(coupon::part_coupon::type::GENERATE);
    settle();
    // Set after both waits, so that answers to the tab changes have been handled first. The
    // position goes straight to the page; only the count and the button use the screen.
    coupon.generate().type_position = num(1);
    type_in("control/coupon/part_generate/input_count", arg(2), coupon.generate().input_count);
    press("control/coupon/part_generate/btn_generate", [&] { coupon.generate().on_generate_click(); });
  } else if (c == "chat" || c == "chat_refresh" || c == "chat_reset") {
    select(control::type::CHAT);
    if (c == "chat_refresh") press("control/chat/btn_refresh", [&] { control_.chat().on_refresh_click(); });
    if (c == "chat_reset") press("control/chat/btn_reset", [&] { control_.chat().on_reset_click(); });
  } else {
    out_ << "unknown command " << c << " (help lists them)\n";
    // Returns without frames or output, but an open question is dropped here too, so a mistyped
    // "yes" means repeating the command.
    return true;
  }
  // The result is not used: after the default 120 seconds the page is printed with whatever has
  // arrived.
  settle();
  print_page();
  return true;
}

void op_console::print_page() {
  // While a question is open the page is held back, so the "ask:" line stays the last thing shown.
  if (pending_) return;
  coupon::part_coupon& coupon = control_.coupon();
  switch (static_cast<control::type>(control_.tabs().current())) {
    case control::type::USER: {
      user::part_user& u = control_.user();
      if (!u.error_notice.empty()) out_ << "error: " << u.error_notice << "\n";
      const int sub = u.tabs().current();
      // Without a chosen sub-page there are no lines to show, only the error above, if there is
      // one.
      if (sub < 0) break;
      for (const std::string& l : u.lines(static_cast<user::part_user::type>(sub))) out_ << "  " << l << "\n";
      break;
    }
    case control::type::COUPON:
      switch (static_cast<coupon::part_coupon::type>(coupon.tabs().current())) {
        case coupon::part_coupon::type::COUPON_TYPE:
          // Name and date come from the input fields, not from the stored record, so edits not yet
          // sent show up. A type not stored yet has the number -1.
          for (const auto& row : coupon.coupon_type().items()) {
            out_ << "  type " << row.info.no << " | " << row.input_name << " | "
                 << static_cast<int>(row.select_use_type()) << " | " << row.input_date << "\n";
          }
          break;
        case coupon::part_coupon::type::REWARD:
          for (const auto& row : coupon.reward().items()) {
            out_ << "  reward " << row.info.no << " | type " << row.info.coupon_type << " | " << row.info.reward_type
                 << " " << row.input_reward_index << " (" << row.txt_reward << ") x " << row.input_reward_value
                 << "\n";
          }
          break;
        case coupon::part_coupon::type::GENERATE: {
          const std::string& codes = coupon.generate().input_coupon;
          if (!codes.empty()) out_ << "codes:\n" << codes << "\n";
          break;
        }
        default:
          break;
      }
      break;
    case control::type::CHAT:
      out_ << "chat:\n" << control_.chat().input_chat << "\n";
      break;
  }
  // Flushed so that a program reading through a pipe gets the reply before it sends the next line.
  out_.flush();
}

}  // namespace ns_op_tool
