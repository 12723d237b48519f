#include "src/model/battle/unit/soldier/util_sort.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"

namespace ns_unit::soldier {

namespace {

using key = std::function<int(const util_sort::row&, const util_sort::row&)>;

// Null rows first; otherwise the higher value first (or the lower, for ascending keys).
template <class T>
int by_value(const util_sort::row& in_left, const util_sort::row& in_right, T in_left_value, T in_right_value,
             bool in_is_higher_first) {
  if (!in_left || !in_right) return in_left ? 1 : (in_right ? -1 : 0);
  if (in_left_value == in_right_value) return 0;
  const bool left_first = in_is_higher_first ? in_left_value > in_right_value : in_left_value < in_right_value;
  return left_first ? -1 : 1;
}

soldier_enum::index index_of(const util_sort::row& in_row) {
  return in_row ? in_row->soldier_index() : soldier_enum::index::NONE;
}

util_sort::row_list* sort_chain(util_sort::row_list* io_list, std::initializer_list<key> in_chain) {
  if (!io_list || io_list->empty()) return nullptr;
  const std::vector<key> chain(in_chain);
  std::sort(io_list->begin(), io_list->end(), [&chain](const util_sort::row& a, const util_sort::row& b) {
    for (const key& compare : chain) {
      if (const int c = compare(a, b); c != 0) return c < 0;
    }
    return false;
  });
  return io_list;
}

}  // namespace

int util_sort::get_lv(soldier_enum::index in_index, team_type in_team) {
  const auto info = soldier_info_mgr::get_item(in_team, in_index);
  return info ? info->lv() : -1;
}

int util_sort::get_awakening(soldier_enum::index in_index, team_type in_team) {
  const auto info = soldier_info_mgr::get_item(in_team, in_index);
  return info ? info->awakening() : -1;
}

std::int64_t util_sort::get_card(soldier_enum::index in_index, team_type in_team) {
  const auto info = soldier_info_mgr::get_item(in_team, in_index);
  return info ? info->card() : -1;
}

int util_sort::sort_have(const row& in_left, const row& in_right, team_type in_team) {
  return by_value(in_left, in_right, soldier_info_mgr::get_item(in_team, index_of(in_left)) != nullptr,
                  soldier_info_mgr::get_item(in_team, index_of(in_right)) != nullptr, true);
}

int util_sort::sort_party(const row& in_left, const row& in_right, team_type in_team, scene_index in_scene,
                          int in_set) {
  using ns_party::party_info_mgr;
  return by_value(in_left, in_right, party_info_mgr::is_party(in_team, in_scene, in_set, index_of(in_left)),
                  party_info_mgr::is_party(in_team, in_scene, in_set, index_of(in_right)), true);
}

int util_sort::sort_star(const row& in_left, const row& in_right) {
  return by_value(in_left, in_right, in_left ? in_left->star : 0, in_right ? in_right->star : 0, true);
}

int util_sort::sort_property(const row& in_left, const row& in_right) {
  return by_value(in_left, in_right, in_left ? static_cast<int>(in_left->property) : 0,
                  in_right ? static_cast<int>(in_right->property) : 0, true);
}

int util_sort::sort_index(const row& in_left, const row& in_right) {
  return by_value(in_left, in_right, static_cast<int>(index_of(in_left)), static_cast<int>(index_of(in_right)), false);
}

int util_sort::sort_lv(const row& in_left, const row& in_right, team_type in_team) {
  return by_value(in_left, in_right, get_lv(index_of(in_left), in_team), get_lv(index_of(in_right), in_team), true);
}

int util_sort::sort_awakening(const row& in_left, const row& in_right, team_type in_team) {
  return by_value(in_left, in_right, get_awakening(index_of(in_left), in_team),
                  get_awakening(index_of(in_right), in_team), true);
}

int util_sort::sort_card(const row& in_left, const row& in_right, team_type in_team) {
  return by_value(in_left, in_right, get_card(index_of(in_left), in_team), get_card(index_of(in_right), in_team), true);
}

util_sort::row_list* util_sort::sort_using_have(row_list* io_list, team_type in_team, scene_index in_scene,
                                                int in_set) {
  return sort_chain(io_list, {[=](const row& a, const row& b) { return sort_have(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_party(a, b, in_team, in_scene, in_set); },
                              sort_star, [=](const row& a, const row& b) { return sort_lv(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_awakening(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_card(a, b, in_team); }, sort_index});
}

util_sort::row_list* util_sort::sort_using_star(row_list* io_list, team_type in_team) {
  return sort_chain(io_list, {sort_star, [=](const row& a, const row& b) { return sort_have(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_lv(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_awakening(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_card(a, b, in_team); }, sort_index});
}

util_sort::row_list* util_sort::sort_using_property(row_list* io_list, team_type in_team) {
  return sort_chain(io_list, {sort_property, [=](const row& a, const row& b) { return sort_have(a, b, in_team); },
                              sort_star, [=](const row& a, const row& b) { return sort_lv(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_awakening(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_card(a, b, in_team); }, sort_index});
}

util_sort::row_list* util_sort::sort_using_lv(row_list* io_list, team_type in_team) {
  return sort_chain(io_list, {[=](const row& a, const row& b) { return sort_lv(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_have(a, b, in_team); }, sort_star,
                              [=](const row& a, const row& b) { return sort_awakening(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_card(a, b, in_team); }, sort_index});
}

util_sort::row_list* util_sort::sort_using_awakening(row_list* io_list, team_type in_team) {
  return sort_chain(io_list, {[=](const row& a, const row& b) { return sort_awakening(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_have(a, b, in_team); }, sort_star,
                              [=](const row& a, const row& b) { return sort_lv(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_card(a, b, in_team); }, sort_index});
}

util_sort::row_list* util_sort::sort_using_card(row_list* io_list, team_type in_team) {
  return sort_chain(io_list, {[=](const row& a, const row& b) { return sort_card(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_have(a, b, in_team); }, sort_star,
                              [=](const row& a, const row& b) { return sort_lv(a, b, in_team); },
                              [=](const row& a, const row& b) { return sort_awakening(a, b, in_team); }, sort_index});
}

util_sort::row_list* util_sort::sort(row_list* io_list, sort_type in_type, team_type in_team, scene_index in_scene,
                                     int in_set) {
  switch (in_type) {
    case sort_type::LV:
      sort_using_lv(io_list, in_team);
      break;
    case sort_type::STAR:
      sort_using_star(io_list, in_team);
      break;
    case sort_type::AWAKENING:
      sort_using_awakening(io_list, in_team);
      break;
    case sort_type::PROPERTY:
      sort_using_property(io_list, in_team);
      break;
    case sort_type::HAVE:
      sort_using_have(io_list, in_team, in_scene, in_set);
      break;
    case sort_type::CARD:
      sort_using_card(io_list, in_team);
      break;
    default:
      break;
  }
  return io_list;
}

util_sort::row_list_ptr util_sort::make_list(sort_type in_type, scene_index in_scene, int in_set) {
  const local_data& table = local_data::instance();
  const std::vector<int>* keys = table.index_list();
  if (!keys || keys->empty()) return nullptr;
  auto list = std::make_shared<row_list>();
  for (int key : *keys) {
    if (row data = table.get_data_using_index(key)) list->push_back(std::move(data));
  }
  sort(list.get(), in_type, team_type::MY_TEAM, in_scene, in_set);
  return list;
}

util_sort::row_list_ptr util_sort::make_list_using_info(sort_type in_type, team_type in_team, scene_index in_scene,
                                                        int in_set) {
  const soldier_info_mgr* roster = soldier_info_mgr::get_info_mgr(in_team);
  if (!roster || roster->count() < 1) return nullptr;
  auto list = std::make_shared<row_list>();
  for (soldier_enum::index key : roster->index_list()) {
    if (const auto info = roster->get_item(key); info && info->soldier_data()) list->push_back(info->soldier_data());
  }
  sort(list.get(), in_type, in_team, in_scene, in_set);
  return list;
}

}  // namespace ns_unit::soldier
