/*
 * Runs form POSTs through one libcurl multi handle. post() checks the URL and adds a transfer to
 * the multi; a request that cannot start is queued in refused_ instead. poll() moves the transfers
 * on, gathers finished and refused attempts in a local list and only then runs their completions,
 * since these may call back into the transport or destroy it. Changes to the two lists are
 * followed by update_hold(), which keeps the app's real-time hold in step with them.
 */
#include "engine/net/curl_transport.h"

#include <chrono>
#include <mutex>
#include <utility>

#include "engine/core/app.h"
#include "engine/net/form.h"
#include "engine/net/url_policy.h"

namespace engine::net {

namespace {

void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

curl_transport::curl_transport() : curl_transport(limits{}) {}

curl_transport::curl_transport(limits in_limits) : limits_(in_limits), alive_(std::make_shared<bool>(true)) {
  global_init();
  multi_ = curl_multi_init();
}

curl_transport::~curl_transport() {
  *alive_ = false;
  // Easy handles must leave the multi before it is cleaned up below. Completions still pending are
  // dropped without being called.
  for (auto& [id, t] : transfers_) release(*t);
  transfers_.clear();
  refused_.clear();
  update_hold();
  // An expired token means that the app's system has gone, so system_app_ may be used only while
  // the token lives.
  if (!system_token_.expired()) {
    system_app_->remove_system(system_id_);
    system_app_->remove_real_time_waiter(waiter_id_);
  }
  if (multi_) curl_multi_cleanup(multi_);
}

std::size_t curl_transport::on_data(char* in_data, std::size_t in_size, std::size_t in_count, void* in_transfer) {
  auto* t = static_cast<transfer*>(in_transfer);
  const std::size_t n = in_size * in_count;
  // Checked before appending, so body_in never grows past max_bytes; the flag lets poll() report
  // the size instead of libcurl's general write error.
  if (t->body_in.size() + n > t->max_bytes) {
    t->too_large = true;
    return 0;  // ends the transfer with a write error
  }
  t->body_in.append(in_data, n);
  return n;
}

attempt_id curl_transport::post(const std::string& in_url, const form_fields& in_fields, completion in_done) {
  const attempt_id id = next_id_++;
  // Comes before the first update_hold(), which can hold an app's time only once the system's
  // token exists.
  ensure_system();
  std::string why;
  CURL* easy = multi_ && is_allowed_url(in_url, &why) ? curl_easy_init() : nullptr;
  if (!easy) {
    finished f{id, {}, std::move(in_done)};
    f.result.error = why.empty() ? "no HTTP client" : "refused " + in_url + ": " + why;
    // Queued rather than completed here, so the caller has the attempt's number before its
    // completion runs.
    refused_.push_back(std::move(f));
    update_hold();
    return id;
  }
  auto t = std::make_unique<transfer>();
  t->id = id;
  t->easy = easy;
  t->body_out = form_body(in_fields);
  t->max_bytes = limits_.max_answer_bytes;
  t->done = std::move(in_done);
  // No keep-alive (each request on its own connection) and no "Expect: 100-continue" wait.
  t->headers = curl_slist_append(t->headers, "Connection: close");
  // A header name with nothing after the colon tells libcurl to leave out the header it would add
  // itself.
  t->headers = curl_slist_append(t->headers, "Expect:");
  t->headers = curl_slist_append(t->headers, "Content-Type: application/x-www-form-urlencoded");
  curl_easy_setopt(easy, CURLOPT_URL, in_url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is not followed, so no URL is requested that did not pass is_allowed_url; a 302
  // arrives as an ordinary response with that status.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
  curl_easy_setopt(easy, CURLOPT_POST, 1L);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body_out.size()));
  // libcurl does not copy this body, nor the header list, so both live in the transfer until
  // release().
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->body_out.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
  curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, limits_.connect_seconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits_.stall_seconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, limits_.total_seconds);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &curl_transport::on_data);
  // The raw pointer stays valid when the unique_ptr moves into the map, because the transfer
  // itself does not move.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    release(*t);
    finished f{id, {}, std::move(t->done)};
    f.result.error = "the HTTP client did not take the request";
    refused_.push_back(std::move(f));
    update_hold();
    return id;
  }
  transfers_.emplace(id, std::move(t));
  update_hold();
  return id;
}

bool curl_transport::abort(attempt_id in_id) {
  if (const auto it = transfers_.find(in_id); it != transfers_.end()) {
    release(*it->second);
    transfers_.erase(it);
    update_hold();
    return true;
  }
  for (auto* list : {&refused_, delivering_}) {
    if (!list) continue;
    for (auto f = list->begin(); f != list->end(); ++f) {
      // An empty done here marks a completion that has run or is running, so aborting an attempt
      // from its own completion answers false.
      if (f->id != in_id || !f->done) continue;
      if (list == &refused_) {
        list->erase(f);
        update_hold();
      } else {
        // Erasing the entry would shift the list that poll() is walking by index.
        f->done = nullptr;  // being delivered this poll: skipped
      }
      return true;
    }
  }
  return false;
}

void curl_transport::poll() {
  // Taken into a local list, so a refusal queued by a completion waits for the next poll instead
  // of growing the list being walked.
  std::vector<finished> ready = std::move(refused_);
  refused_.clear();
  if (multi_ && !transfers_.empty()) {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      transfer* raw = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
      if (!raw) continue;
      const auto it = transfers_.find(raw->id);
      if (it == transfers_.end()) continue;
      finished f{raw->id, {}, std::move(raw->done)};
      // CURLE_OK means that an HTTP answer arrived, whatever its status: a 404 has a response, and
      // only is_success() tells it apart.
      if (msg->data.result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(raw->easy, CURLINFO_RESPONSE_CODE, &status);
        f.result.has_response = true;
        f.result.status = status;
        f.result.body = std::move(raw->body_in);
      } else {
        f.result.error = raw->too_large ? "the answer is larger than the client takes"
                                        : std::string(curl_easy_strerror(msg->data.result));
      }
      // Follows the last use of msg, whose data does not survive removing the handle from the
      // multi.
      release(*raw);
      transfers_.erase(it);
      ready.push_back(std::move(f));
    }
  }
  // Done before the completions, as one of them may destroy the transport; a post or abort inside
  // them updates the hold again.
  update_hold();
  if (ready.empty()) return;
  // A local copy keeps the flag readable after the transport itself has been destroyed.
  const std::shared_ptr<bool> alive = alive_;
  // Saved because a completion may call poll() again, which points delivering_ at its own list.
  std::vector<finished>* outer = delivering_;
  delivering_ = &ready;
  for (std::size_t i = 0; i < ready.size(); ++i) {
    completion done = std::move(ready[i].done);
    ready[i].done = nullptr;
    if (done) done(ready[i].id, ready[i].result);
    if (!*alive) return;  // a completion destroyed the transport
  }
  delivering_ = outer;
}

// Clears each pointer after freeing it, so a second call does nothing. The header list goes after
// the easy handle that refers to it.
void curl_transport::release(transfer& in_transfer) {
  if (in_transfer.easy) {
    curl_multi_remove_handle(multi_, in_transfer.easy);
    curl_easy_cleanup(in_transfer.easy);
    in_transfer.easy = nullptr;
  }
  if (in_transfer.headers) {
    curl_slist_free_all(in_transfer.headers);
    in_transfer.headers = nullptr;
  }
}

void curl_transport::ensure_system() {
  app* a = app::current();
  // The token is checked as well as the address, since a new app could be created where the old
  // one was.
  if (!a || (a == system_app_ && !system_token_.expired())) return;
  held_ = false;  // a hold on an app that has gone went with it
  auto token = std::make_shared<int>(0);
  system_token_ = token;
  system_app_ = a;
  std::weak_ptr<bool> alive = alive_;
  // The captured token is the only strong reference left once this function returns, so
  // system_token_ expires when the app drops the system.
  system_id_ = a->add_system(frame_phase::update, [this, alive, token](app&) {
    if (const auto live = alive.lock(); live && *live) poll();
  });
  waiter_id_ = a->add_real_time_waiter([this, alive](double in_seconds) {
    const auto live = alive.lock();
    return live && *live && wait(in_seconds);
  });
}

bool curl_transport::wait(double in_seconds) {
  using clock = std::chrono::steady_clock;
  // A refused attempt is already finished and needs only the next poll.
  if (!refused_.empty()) return true;
  if (!multi_ || transfers_.empty()) return false;
  const auto until = clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(in_seconds));
  for (;;) {
    int running = 0;
    // A multi that fails answers nothing: the pacing sleeps the rest, and frames stay whole.
    if (curl_multi_perform(multi_, &running) != CURLM_OK) return false;
    // A finished transfer is no longer running; its message waits in the multi for the poll.
    if (static_cast<std::size_t>(running) < transfers_.size()) return true;
    // Rounding up to whole milliseconds turns 1500 microseconds into (1500 + 999) / 1000 = 2, and
    // keeps a remainder under 1 ms from becoming a zero timeout that spins.
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(until - clock::now()).count();
    if (left <= 0) return false;
    // Rounded up: waking a little late leaves the clock behind real time, never ahead of it.
    const int ms = static_cast<int>((left + 999) / 1000);
    // Returns early when a socket is ready; the loop then lets libcurl act on it and checks again
    // for a finished transfer.
    if (curl_multi_poll(multi_, nullptr, 0, ms, nullptr) != CURLM_OK) return false;
  }
}

void curl_transport::update_hold() {
  if (system_token_.expired()) {
    held_ = false;
    return;
  }
  const bool busy = in_flight() > 0;
  // The app is told only of changes: going from 0 to 1 to 2 and back to 0 attempts gives one hold
  // and one release.
  if (busy != held_) {
    system_app_->hold_real_time(busy);
    held_ = busy;
  }
}

}  // namespace engine::net
