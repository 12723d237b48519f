// ns_notice::util_fail_msg: the notice of a refused rule that is paid from the wallet (a buy, a
// level-up, a reset), for the rules whose results name SUCC and FAIL_COST: success and a shortage
// say nothing (the wallet's shortage popup has spoken), the one refusal with a text of its own
// shows that text, every other refusal the plain error notice. Main thread only.
#pragma once

namespace ns_notice {

class util_fail_msg {
 public:
  // in_result's notice, with the text of the language key in_own_key for in_own; false, so that
  // a rule answers with it.
  template <class result_T>
  static bool show(result_T in_result, result_T in_own, const char* in_own_key) {
    if (in_result == result_T::SUCC || in_result == result_T::FAIL_COST) return false;
    return in_result == in_own ? show_text(in_own_key) : show_error();
  }

  // The text of a language key as an error notice; false.
  static bool show_text(const char* in_key);
  // The plain error notice ("ERROR_NONE"); false.
  static bool show_error();
};

}  // namespace ns_notice
