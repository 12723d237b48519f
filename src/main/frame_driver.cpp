/*
 * Takes an already started app down one of two paths and turns the outcome into an exit code. A
 * window that opens finishes the run there. One that fails to open ends a forced run with 1, while
 * an automatic run keeps the error text and falls through to the headless path. Both paths hand
 * their picture to the same screenshot writer, whose result becomes the exit code.
 */
#include "src/main/frame_driver.h"

#include <optional>
#include <string>

#include "engine/core/app.h"
#include "engine/window/offscreen_view.h"
#include "engine/window/png.h"
#include "engine/window/window.h"

namespace tenthwave {

namespace {

int write_screenshot(const std::optional<engine::rgba_image>& image, const std::string& path, std::ostream& out) {
  // The empty image is tested first, so a failed capture never reaches the dereference and is
  // reported like a failed write.
  if (!image || !engine::png::write_file(path, *image)) {
    out << "could not write the screenshot " << path << '\n';
    return 1;
  }
  out << "screenshot " << image->width << " x " << image->height << " written to " << path << '\n';
  return 0;
}

}  // namespace

bool frame_driver::wants_window(const run_options& options) {
  return options.display == display_mode::window ||
         (options.display == display_mode::automatic && engine::window::display_announced());
}

int frame_driver::run(engine::app& app, const run_options& options, std::ostream& out,
                      const std::function<void()>& on_headless) {
  const bool announced = engine::window::display_announced();
  // Stays empty when headless was forced, so the line printed below then gives no reason.
  std::string why_headless;
  if (options.display == display_mode::window || (options.display == display_mode::automatic && announced)) {
    engine::window window;
    std::string error;
    if (window.open("tenthwave", error)) {
      out << "tenthwave window: ";
      if (options.seconds_given) {
        out << options.seconds << " s";
      } else {
        out << "until it is closed";
      }
      out << " at speed " << options.speed << ", data in " << options.data_dir << '\n';
      window.run(app, options.seconds_given ? options.seconds : 0.0);
      if (options.screenshot.empty()) return 0;
      return write_screenshot(window.capture(app), options.screenshot, out);
    }
    if (options.display == display_mode::window) {
      out << "cannot open a window: " << error << '\n';
      return 1;
    }
    why_headless = " (no window: " + error + ")";
  } else if (options.display == display_mode::automatic) {
    why_headless = " (no display: DISPLAY and WAYLAND_DISPLAY are unset)";
  }
  out << "tenthwave headless run" << why_headless << ": " << options.seconds << " s at speed " << options.speed
      << ", data in " << options.data_dir << '\n';
  // The default hook is an empty std::function, and calling that would throw.
  if (on_headless) on_headless();
  app.run_seconds(options.seconds);
  if (options.screenshot.empty()) return 0;
  engine::offscreen_view view;
  std::optional<engine::rgba_image> image;
  // A failed draw leaves the image empty, which the writer answers with 1.
  if (view.draw(app)) image = view.capture();
  return write_screenshot(image, options.screenshot, out);
}

}  // namespace tenthwave
