// util_mgr: the shared utility object of every screen and rule: number and percent texts,
// rich-text wrappers, readers of server answer fields and of callback argument lists (with
// defaults, never throwing), clamps, interpolation, random draws (through game_random), index
// building and null-safe operations on scene objects. No state; plain manager, main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/vec2.h"
#include "src/framework/core/decimal.h"
#include "src/framework/core/disposable_game_obj_interface.h"
#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/empty_value.h"
#include "src/framework/core/enums.h"

namespace engine {
class mesh_renderer;
class sprite_renderer;
namespace ui {
class graphic;
class input_field;
class text;
}  // namespace ui
}  // namespace engine

class util_mgr {
 public:
  static constexpr const char* TAG = "util_mgr";
  using str_list = std::vector<std::string>;

  static util_mgr& instance();

  // --- Number texts ("," every three characters from the right, from 1,000 on) ---
  std::string str_num(std::string_view in_str) const;
  std::string str_num(const char* in_str) const { return str_num(std::string_view(in_str ? in_str : "")); }
  std::string str_num(std::int64_t in_value) const;
  std::string str_num(int in_value) const { return str_num(static_cast<std::int64_t>(in_value)); }
  std::string str_num(std::uint64_t in_value) const;
  std::string str_num(float in_value) const;
  std::string str_money(std::int64_t in_value) const;
  std::string str_money(double in_value) const;
  // A float's general text: up to 7 significant digits (1/3 is 0.3333333, 12.5 is 12.5), an exact
  // tie at the eighth digit rounded away from zero; "1E-05" and "1.638845E+07" outside 1E-04..1E+07.
  static std::string str_float(float in_value);

  // --- Percent and rounding ---
  float convert_decimal_point(float in_value, int in_digit) const;
  // The same in decimal arithmetic (decimal zero for zero).
  decimal convert_decimal_point(const decimal& in_value, int in_digit) const;
  float convert_percent(float in_value, int in_digit) const;
  std::string str_percent(float in_value, bool in_add_symbol) const;
  // Halves to the even neighbour.
  static double round_half_even(double in_value);

  // --- Wrappers ---
  std::string str_apostrophe(std::string_view in_str) const { return "'" + std::string(in_str) + "'"; }
  std::string str_bracket(std::string_view in_str) const { return "(" + std::string(in_str) + ")"; }
  std::string str_bracket_hard(std::string_view in_str) const { return "<" + std::string(in_str) + ">"; }
  std::string str_bracket_line(std::string_view in_str) const { return "- " + std::string(in_str) + " -"; }
  std::string str_line(std::string_view in_str) const { return "- " + std::string(in_str); }
  std::string str_bold(std::string_view in_str) const;
  std::string str_color(std::string_view in_str, std::string_view in_str_color) const;
  // A player's text made safe to show in rich text: every "<" becomes the full-width "＜", so
  // no tag can open (the rich-text parser has no escape of its own).
  std::string escape_rich_text(std::string_view in_str) const;
  std::string str_size(std::string_view in_str, int in_size) const;
  std::string check_exception_decimal(std::string_view in_str) const;

  // --- Readers of answer fields: the default for a null container, an index outside it, an
  // empty item or text that does not parse ---
  int convert_to_int(const str_list& in_str_list, int in_index, int in_default_value) const;
  int convert_to_int(const std::shared_ptr<str_list>& in_str_list, int in_index, int in_default_value) const;
  int convert_to_int(std::string_view in_str, int in_default_value) const;
  std::int64_t convert_to_long(const str_list& in_str_list, int in_index, std::int64_t in_default_value) const;
  std::int64_t convert_to_long(const std::shared_ptr<str_list>& in_str_list, int in_index,
                               std::int64_t in_default_value) const;
  std::int64_t convert_to_long(std::string_view in_str, std::int64_t in_default_value) const;
  float convert_to_float(const str_list& in_str_list, int in_index, float in_default_value) const;
  float convert_to_float(const std::shared_ptr<str_list>& in_str_list, int in_index, float in_default_value) const;
  float convert_to_float(std::string_view in_str, float in_default_value) const;
  decimal convert_to_decimal(std::string_view in_str, const decimal& in_default_value) const;
  // True only for an item that parses as the integer 1.
  bool convert_to_bool(const str_list& in_str_list, int in_index) const;
  bool convert_to_bool(const std::shared_ptr<str_list>& in_str_list, int in_index) const;

  bool convert_to_bool(int in_value) const { return in_value == 1; }
  int convert_to_int(bool in_value) const { return in_value ? 1 : 0; }
  // Rounded, halves to even; saturates outside the 64-bit range (0 for NaN).
  std::int64_t convert_to_long(float in_value) const;

  // --- Argument lists ---
  // A new list of the values in order (texts stored as std::string); null for no values.
  template <class... Ts>
  obj_list make_obj_list(Ts&&... in_obj_arr) const {
    if constexpr (sizeof...(Ts) == 0) {
      return nullptr;
    } else {
      auto list = std::make_shared<std::vector<std::any>>();
      list->reserve(sizeof...(Ts));
      (list->push_back(box(std::forward<Ts>(in_obj_arr))), ...);
      return list;
    }
  }

  // The boxed value as Type: Type's empty value for an empty box and for a box of another type
  // (a wrong type answers empty rather than failing). An enum and its 32-bit integer count as one.
  template <class Type>
  Type convert_to_type(const std::any& in_obj) const {
    if (const Type* v = std::any_cast<Type>(&in_obj)) return *v;
    if constexpr (std::is_enum_v<Type>) {
      if (const int* i = std::any_cast<int>(&in_obj)) return static_cast<Type>(*i);
    }
    return empty_of<Type>();
  }
  // in_default_value for a null list or an index outside it; else the item as above (an empty
  // item gives Type's empty value, not the default).
  template <class Type>
  Type convert_to_type(const obj_list& in_obj_list, int in_index, Type in_default_value) const {
    if (!in_obj_list) return in_default_value;
    return convert_to_type<Type>(*in_obj_list, in_index, std::move(in_default_value));
  }
  template <class Type>
  Type convert_to_type(const std::vector<std::any>& in_obj_arr, int in_index, Type in_default_value) const {
    if (in_index < 0 || in_index >= static_cast<int>(in_obj_arr.size())) return in_default_value;
    return convert_to_type<Type>(in_obj_arr[static_cast<std::size_t>(in_index)]);
  }

  // The checked read of a callback's or popup's parameter list, which every caller uses:
  // in_default_value for a null list or an index outside it, Type's empty value for an empty box
  // or a null pointer boxed for a pointer-like Type, the boxed value of Type (an enum and its 32-bit
  // integer count as one). A value of another type is the caller's mistake: an error line naming
  // the position and both types, and in_default_value.
  template <class Type>
  Type unpack(const obj_list& in_obj_list, int in_index, Type in_default_value) const {
    if (!in_obj_list || in_index < 0 || in_index >= static_cast<int>(in_obj_list->size())) return in_default_value;
    const std::any& box = (*in_obj_list)[static_cast<std::size_t>(in_index)];
    if (!box.has_value()) return empty_of<Type>();
    if (const Type* v = std::any_cast<Type>(&box)) return *v;
    if constexpr (std::is_enum_v<Type>) {
      if (const int* i = std::any_cast<int>(&box)) return static_cast<Type>(*i);
    }
    if constexpr (std::is_convertible_v<std::nullptr_t, Type>) {
      if (box.type() == typeid(std::nullptr_t)) return empty_of<Type>();
    }
    report_wrong_type(in_index, typeid(Type), box.type());
    return in_default_value;
  }

  // A type's name as written in the code ("std::shared_ptr<ns_reward::reward_data>").
  static std::string type_name(const std::type_info& in_type);

  // --- Clamps and interpolation ---
  float find_value(float in_value, float in_min, float in_max) const;
  double find_value(double in_value, double in_min, double in_max) const;
  int find_value(int in_value, int in_min, int in_max) const;
  std::int64_t find_value(std::int64_t in_value, std::int64_t in_min, std::int64_t in_max) const;
  float interpolate(float in_min, float in_max, float in_ratio) const;
  int interpolate(int in_min, int in_max, float in_ratio) const;
  float interpolate(float in_min, float in_max, float in_ratio_value_min, float in_ratio_value_max,
                    float in_ratio_value) const;
  int interpolate(int in_min, int in_max, int in_ratio_value_min, int in_ratio_value_max, int in_ratio_value) const;

  // --- Random (the game's one random source) ---
  // in_value_min when both are equal (no draw); else uniform in [min, max), or [min, max].
  int random_value(int in_value_min, int in_value_max, bool in_is_use_max) const;
  std::int64_t random_value(std::int64_t in_value_min, std::int64_t in_value_max, bool in_is_use_max) const;
  // Uniform in [min, max], both ends included; min when equal (no draw).
  float random_value(float in_value_min, float in_value_max) const;
  // Always draws once, then tests the draw against the probability.
  bool is_random_prob_ok(float in_prob) const;
  bool is_prob_ok(float in_value, float in_prob) const;
  template <class T>
  std::vector<T>& shuffle(std::vector<T>& in_list) const {
    int n = static_cast<int>(in_list.size());
    while (n > 1) {
      --n;
      const int k = random_value(0, n, true);
      std::swap(in_list[static_cast<std::size_t>(n)], in_list[static_cast<std::size_t>(k)]);
    }
    return in_list;
  }
  template <class T>
  std::shared_ptr<std::vector<T>> shuffle(const std::shared_ptr<std::vector<T>>& in_list) const {
    if (in_list) shuffle(*in_list);
    return in_list;
  }

  // --- Index utilities ---
  // The non-negative values ascending (duplicates kept); null for null.
  std::shared_ptr<std::vector<int>> make_sorted_index_list(const std::shared_ptr<std::vector<int>>& in_index_list) const;
  std::vector<int> make_sorted_index_list(const std::vector<int>& in_index_list) const;
  // The first position i of the sorted list whose value is not i (the lowest free index); -1 for null.
  int find_new_index(const std::shared_ptr<std::vector<int>>& in_index_list) const;
  int find_new_index(const std::vector<int>& in_index_list) const;

  // The missing-reference check a widget runs on each of its references when it is created:
  // reports "<tag>: <name> is null" as an error line for a null one. Always answers false.
  bool check_null(std::string_view in_tag, const void* in_obj, std::string_view in_name) const;

  // --- Scene objects (false or null for a missing object) ---
  bool set_visible_obj(engine::game_object* in_obj, bool in_is_visible) const;
  bool set_visible_obj(engine::component* in_obj, bool in_is_visible) const;
  bool is_visible(const engine::game_object* in_obj, bool in_is_check_children) const;
  bool is_visible(const engine::component* in_obj, bool in_is_check_children) const;
  engine::game_object* find_game_obj(engine::transform* in_transform, std::string_view in_obj_name) const;
  template <class T>
  T* find_obj(engine::transform* in_transform, std::string_view in_obj_name) const {
    engine::game_object* obj = find_game_obj(in_transform, in_obj_name);
    return obj ? obj->get_component<T>() : nullptr;
  }
  bool has_parent(const engine::transform* in_src_obj, const engine::transform* in_parent_obj) const;

  // --- Texts, colours, transparency and order (false for a missing object or component) ---
  // Shows in_str_default when in_str is empty.
  bool set_text(engine::ui::text* in_txt, std::string_view in_str, std::string_view in_str_default) const;
  // The same, as the field's content.
  bool set_text(engine::ui::input_field* in_input, std::string_view in_str, std::string_view in_str_default) const;
  bool set_visible_outline(engine::game_object* in_obj, bool in_is_enalbed) const;
  bool set_visible_outline(engine::component* in_obj, bool in_is_enalbed) const;
  bool set_color(engine::ui::graphic* in_graphic, engine::color in_color) const;
  // The colour of an HTML-style text ("#RRGGBB[AA]" or a colour name); white when it is none.
  bool set_color(engine::ui::graphic* in_graphic, std::string_view in_str_color) const;
  engine::color convert_color_using_string(std::string_view in_str_color, engine::color in_default_color) const;
  // The graphic's draw multiplier (its tint, which state transitions also drive).
  bool set_color_material(engine::ui::graphic* in_graphic, engine::color in_color) const;
  // The main colour of the object's renderer material (the object's own copy).
  bool set_color_material(engine::game_object* in_obj, engine::color in_color) const;
  // Every sprite renderer of the object and its descendants, inactive ones included.
  bool set_alpha(engine::game_object* in_obj, float in_alpha) const;
  bool set_alpha(engine::sprite_renderer* in_renderer, float in_alpha) const;
  bool set_alpha_ui(engine::ui::graphic* in_graphic, float in_alpha) const;
  // With children every UI graphic below (inactive ones included), else the object's first one.
  bool set_alpha_ui(engine::game_object* in_obj, float in_alpha, bool in_is_include_children) const;
  bool set_alpha_ui(engine::component* in_obj, float in_alpha, bool in_is_include_children) const;
  // The alpha of the draw multipliers (tints): every graphic below with children, else the
  // object's own first one; false when none is found.
  bool set_alpha_ui_renderer(engine::game_object* in_obj, float in_alpha, bool in_is_include_children) const;
  bool set_alpha_ui_renderer(engine::component* in_obj, float in_alpha, bool in_is_include_children) const;
  bool set_sorting_order(engine::game_object* in_obj, int in_order) const;
  // Our mesh renderer has no probe, shadow or motion settings to switch off; true.
  bool reset_mesh_renderer_setting(engine::mesh_renderer* in_renderer) const;

  // Destroys the object after in_delay scaled seconds (at once for 0 or less).
  bool dispose(engine::game_object* in_obj, float in_delay) const;
  bool dispose(engine::component* in_obj, float in_delay) const;
  using obj_ref_list = std::vector<engine::ref<engine::game_object>>;
  // Destroys every live object; answers null when in_is_null, else the emptied list.
  std::shared_ptr<obj_ref_list> dispose_game_obj_list(const std::shared_ptr<obj_ref_list>& in_list,
                                                      bool in_is_null) const;
  // Calls dispose on every item that is a disposable_interface; then null or the emptied list.
  template <class T>
  std::shared_ptr<std::vector<T>> dispose_list(const std::shared_ptr<std::vector<T>>& in_list, bool in_is_null) const {
    if (!in_list) return nullptr;
    if (in_list->empty()) return in_list;
    for (auto& item : *in_list) {
      if (auto* d = as_disposable(item)) d->dispose();
    }
    if (in_is_null) return nullptr;
    in_list->clear();
    return in_list;
  }
  // Destroys the scene object of every item that answers one (disposable_game_obj_interface);
  // other items are skipped. Then null or the emptied list.
  template <class T>
  std::shared_ptr<std::vector<T>> dispose_game_obj_list(const std::shared_ptr<std::vector<T>>& in_list,
                                                        bool in_is_null) const {
    if (!in_list) return nullptr;
    if (in_list->empty()) return in_list;
    for (auto& item : *in_list) {
      if (auto* d = as_game_obj_holder(item)) destroy_game_obj(d);
    }
    if (in_is_null) return nullptr;
    in_list->clear();
    return in_list;
  }
  // Destroys the item's scene object at once (when it has one); answers null.
  template <class T>
    requires std::is_base_of_v<disposable_game_obj_interface, T>
  T* dispose(T* in_item) const {
    if (in_item) destroy_game_obj(in_item);
    return nullptr;
  }
  // Calls the item's dispose; answers null for the caller to store.
  template <class T>
  std::shared_ptr<T> dispose(const std::shared_ptr<T>& in_item) const {
    if (auto* d = as_disposable(in_item)) d->dispose();
    return nullptr;
  }

 private:
  static void report_wrong_type(int in_index, const std::type_info& in_wanted, const std::type_info& in_held);
  util_mgr() = default;

  template <class T>
  static std::any box(T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_array_v<std::remove_reference_t<T>>) {
      return std::any(std::string(v));
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
      return std::any(std::string(v ? v : ""));
    } else {
      return std::any(D(std::forward<T>(v)));
    }
  }

  template <class Type>
  static Type empty_of() {
    if constexpr (std::is_same_v<Type, engine::color>) {
      return engine::color(0.0f, 0.0f, 0.0f, 0.0f);
    } else {
      return empty_value<Type>();
    }
  }

  template <class P>
  static disposable_interface* cast_disposable(P* p) {
    if constexpr (std::is_base_of_v<disposable_interface, P>) {
      return p;
    } else if constexpr (std::is_polymorphic_v<P>) {
      return dynamic_cast<disposable_interface*>(p);
    } else {
      return nullptr;
    }
  }
  static void destroy_game_obj(disposable_game_obj_interface* in_item);
  template <class P>
  static disposable_game_obj_interface* cast_game_obj_holder(P* p) {
    if constexpr (std::is_base_of_v<disposable_game_obj_interface, P>) {
      return p;
    } else if constexpr (std::is_polymorphic_v<P>) {
      return dynamic_cast<disposable_game_obj_interface*>(p);
    } else {
      return nullptr;
    }
  }
  template <class T>
  static disposable_game_obj_interface* as_game_obj_holder(const T& item) {
    if constexpr (std::is_pointer_v<T>) {
      return item ? cast_game_obj_holder(item) : nullptr;
    } else if constexpr (requires { item.get(); }) {
      return item ? cast_game_obj_holder(item.get()) : nullptr;
    } else {
      return nullptr;
    }
  }
  template <class T>
  static disposable_interface* as_disposable(const T& item) {
    if constexpr (std::is_pointer_v<T>) {
      return item ? cast_disposable(item) : nullptr;
    } else if constexpr (requires { item.get(); }) {
      return item ? cast_disposable(item.get()) : nullptr;
    } else {
      return nullptr;
    }
  }
};
