/*
 * Keeps the popup rows in two process-wide sources, the constant ROWS and the installed table, and
 * gives a registry its own merged copy. Installing or clearing raises a shared counter; a registry
 * remembers the count it was filled at and fills itself again on the next read when the two
 * differ. The getters go through get_item and so through that check, while template_path reads the
 * two sources directly and needs no registry.
 */
#include "src/services/app/popup/util_popup_info.h"

#include "engine/core/check.h"

namespace ns_popup {

namespace {

using index = util_popup_info::index;
using layer = util_popup_info::layer;

// The rows of popups no registration carries, one per line, in their fixed order.
// clang-format off
constexpr util_popup_info::row ROWS[] = {
    {.index = index::COMMON_POPUP, .path = "common_popup", .file = "common_popup", .layer = layer::POPUP_COMMON},
    {.index = index::COMMON_CONFIRM_POPUP, .path = "common_popup", .file = "common_confirm_popup", .layer = layer::POPUP_COMMON},
    {.index = index::NOTICE, .path = "notice", .file = "notice", .layer = layer::NOTICE, .real = false, .goods = true, .back = false},
    {.index = index::EXIT_CONFIRM, .path = "session", .file = "exit_confirm", .layer = layer::NOTICE},
    {.index = index::SAVE_ING, .path = "session", .file = "save_ing", .layer = layer::POPUP_COMMON, .back = false},
    {.index = index::LOAD_ING, .path = "session", .file = "load_ing", .layer = layer::POPUP_COMMON, .back = false},
    {.index = index::SERVER_SAVE_CONFIRM, .path = "session", .file = "server_save_confirm", .layer = layer::POPUP_COMMON},
    {.index = index::SERVER_LOAD_CONFIRM, .path = "session", .file = "server_load_confirm", .layer = layer::POPUP_COMMON, .back = false},
    {.index = index::REWARD_TAKE_RESULT, .path = "reward", .file = "reward_take_result", .layer = layer::POPUP, .goods = true},
    {.index = index::REWARD_TAKE_RESULT_SINGLE, .path = "reward", .file = "reward_take_result_single", .layer = layer::POPUP, .goods = true},
    {.index = index::REVIEW_REQUEST, .path = "review", .file = "review_request", .layer = layer::POPUP},
    {.index = index::NICKNAME_MAKE, .path = "user_account", .file = "nickname_make_popup", .layer = layer::POPUP_COMMON, .back = false},
    {.index = index::SERVER_EXCEPTION, .path = "session", .file = "server_exception_popup", .layer = layer::NOTICE, .back = false},
    {.index = index::DISCONNECT, .path = "session", .file = "disconnect_popup", .layer = layer::NOTICE, .back = false},
    {.index = index::RELOGIN, .path = "session", .file = "relogin_popup", .layer = layer::NOTICE, .back = false},
    {.index = index::UPDATE, .path = "session", .file = "update_popup", .layer = layer::NOTICE, .back = false},
    {.index = index::UPDATE_MAJOR, .path = "session", .file = "update_major_popup", .layer = layer::NOTICE, .back = false},
    {.index = index::UPDATE_MINOR, .path = "session", .file = "update_minor_popup", .layer = layer::NOTICE},
    {.index = index::SERVICE_TERMS, .path = "service_terms", .file = "service_terms_popup", .layer = layer::POPUP_COMMON, .back = false},
    {.index = index::STORY_VIEWER, .path = "story", .file = "story_viewer", .layer = layer::POPUP},
    {.index = index::PROPERTY_OVERVIEW, .path = "property", .file = "property_overview", .layer = layer::POPUP},
    {.index = index::GOODS_HELP, .path = "goods", .file = "goods_help", .layer = layer::POPUP, .goods = true},
};
// clang-format on

// The rows the registrations installed, and how many installations there were.
util_popup_info::table& installed() {
  // Built on the first call, so a registration that runs during static initialisation finds the
  // table ready whatever the order of the source files.
  static util_popup_info::table rows;
  return rows;
}
// Works as a version number of the installed table; fill compares nothing itself, it just records
// this value in installed_seen_.
std::uint64_t installations = 0;

// Copies folder and file into strings that the popup_info owns, so it does not depend on the row's
// string views afterwards.
std::shared_ptr<popup_info> info_of(const util_popup_info::row& in_row) {
  return std::make_shared<popup_info>(std::string(in_row.path), std::string(in_row.file), in_row.layer, in_row.real,
                                      in_row.goods, in_row.back);
}

// Null tells install that the index is free and template_path to look among the installed rows.
const util_popup_info::row* written_row(index in_type) {
  for (const util_popup_info::row& r : ROWS) {
    if (r.index == in_type) return &r;
  }
  return nullptr;
}

}  // namespace

std::span<const util_popup_info::row> util_popup_info::rows() { return ROWS; }

bool util_popup_info::install(const row& in_row) {
  const std::string name(popup_enum::name(in_row.index));
  // The second check runs only when the first has passed. It keeps the two sources apart: with an
  // index in both, template_path would answer from ROWS while a filled registry would hold the
  // installed row.
  if (!TW_CHECK(in_row.index != index::NONE && !in_row.path.empty() && !in_row.file.empty(),
                std::string(TAG) + ": install : a popup row without index, folder or file : " + name) ||
      !TW_CHECK(written_row(in_row.index) == nullptr,
                std::string(TAG) + ": install : a second row for popup " + name)) {
    return false;
  }
  installed().add(in_row.index, info_of(in_row));
  // Raised after the row is in, and also when it replaces an earlier row, so registries that
  // already exist pick up the change.
  ++installations;
  return true;
}

void util_popup_info::clear_installed() {
  installed().init();
  // Counts up instead of going back to zero. A registry filled at count 3 would otherwise take
  // itself for current after a clear and three new installations.
  ++installations;
}

std::string util_popup_info::template_path(index in_type) {
  // NICKNAME_MAKE, for example, gives "prefab/popup/user_account/nickname_make_popup".
  if (const row* r = written_row(in_type)) return "prefab/popup/" + std::string(r->path) + "/" + std::string(r->file);
  if (const auto item = installed().get_item(in_type)) return "prefab/popup/" + item->path() + "/" + item->filename();
  return {};
}

void util_popup_info::init() { fill(); }

// Const because reads trigger it; the table and the count it changes are mutable.
void util_popup_info::fill() const {
  // Emptied first, so rows from init_item and rows cleared since the last fill do not survive.
  items_.init();
  for (const row& r : ROWS) items_.add(r.index, info_of(r));
  // Adds the same popup_info objects the installed table holds, shared between registries, whereas
  // the rows of ROWS get new objects at each fill.
  for (index i : installed().index_list()) items_.add(i, installed().get_item(i));
  installed_seen_ = installations;
}

// A refill changes items_ in place, so a reference taken from items() earlier sees the new rows.
const util_popup_info::table& util_popup_info::current() const {
  if (installed_seen_ != installations) fill();
  return items_;
}

// Writes to this registry alone and does not look at the counter. If an installation has not been
// read yet, the next read fills the table again and drops the row added here.
bool util_popup_info::init_item(index in_type, const std::string& in_path, const std::string& in_filename,
                                layer in_layer, bool in_is_real_popup, bool in_is_goods_show_enable,
                                bool in_is_add_showing_index_list_enable) {
  if (in_path.empty() || in_filename.empty()) return false;
  return items_.add(
      in_type, std::make_shared<popup_info>(in_path, in_filename, in_layer, in_is_real_popup, in_is_goods_show_enable,
                                            in_is_add_showing_index_list_enable));
}

std::shared_ptr<popup_info> util_popup_info::get_item(index in_type) const {
  // NONE is the default index of a row and never stands for a popup, so it is answered without a
  // lookup.
  if (in_type == index::NONE) return nullptr;
  return current().get_item(in_type);
}

std::string util_popup_info::get_path(index in_type) const {
  auto item = get_item(in_type);
  return item ? item->path() : std::string();
}

std::string util_popup_info::get_filename(index in_type) const {
  auto item = get_item(in_type);
  return item ? item->filename() : std::string();
}

util_popup_info::layer util_popup_info::get_layer(index in_type) const {
  auto item = get_item(in_type);
  return item ? item->layer() : layer::POPUP;
}

// False without a row, although a row that leaves the flag out has true; the same holds for
// is_showing_index_list_add_enable.
bool util_popup_info::is_real_popup(index in_index) const {
  auto item = get_item(in_index);
  return item && item->is_real_popup();
}

bool util_popup_info::is_goods_show_enable(index in_index) const {
  auto item = get_item(in_index);
  return item && item->is_goods_show_enable();
}

bool util_popup_info::is_showing_index_list_add_enable(index in_index) const {
  auto item = get_item(in_index);
  return item && item->is_showing_index_list_add_enable();
}

}  // namespace ns_popup
