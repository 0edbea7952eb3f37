// The web page's entry point: the same game as the desktop window, in a browser tab. The
// progress is read from the browser's storage first; then the browser paces the frames
// (requestAnimationFrame) and each one steps the World by the time since the last.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>

#include "app/src/game_host.h"
#include "app/web/browser_storage.h"
#include "app/web/page_probe.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/disk_cache.h"

namespace {

std::unique_ptr<app::GameHost> g_host;
double g_last_frame_ms = 0;
bool g_told_first = false;
bool g_told_menu = false;

void Frame() {
  const double now = emscripten_get_now();
  // A tab in the background gets no frames: its return counts as a third of a second at most.
  const double dt = std::min(1.0 / 3, (now - g_last_frame_ms) / 1000.0);
  const double interval = now - g_last_frame_ms;
  g_last_frame_ms = now;
  g_host->world().Step(static_cast<float>(dt));
  web::ProbeFrameTimes().Add(emscripten_get_now() - now, interval);
  // Marks on the page's timeline, measured from navigation by whoever reads them.
  if (!g_told_first) {
    g_told_first = true;
    EM_ASM({ performance.mark('pasito-first-frame'); });
  }
  if (!g_told_menu && g_host->world().activeScene().name() == "MainMenu") {
    g_told_menu = true;
    EM_ASM({ performance.mark('pasito-first-menu-frame'); });
  }
}

void Start() {
  // The disk cache of pictures and sounds would live in the page's memory, lost with the tab:
  // writing it only slowed the first visit (the biggest single cost before the menu).
  engine::DiskCache::SetFolder(std::filesystem::path());
  app::AppOptions options;
  options.dataDir = web::kStorageDirectory;
  // The language is the browser's: Emscripten sets LANG from navigator.languages.
  app::HostOptions hostOptions;
  double width = 0, height = 0;
  emscripten_get_element_css_size("#canvas", &width, &height);
  hostOptions.width = std::max(1, static_cast<int>(width));
  hostOptions.height = std::max(1, static_cast<int>(height));
  g_host = std::make_unique<app::GameHost>(options, hostOptions);
  if (!g_host->ok()) {
    engine::log::Errorf("The game cannot draw in this page: {}", g_host->error());
    EM_ASM({ document.body.classList.add('pasito-failed'); });
    return;
  }
  engine::PlayerPrefs::Store().SetAfterCommit(web::FlushBrowserStorage);
  web::AttachProbe(g_host->world());
  g_host->Open(0);
  g_last_frame_ms = emscripten_get_now();
  emscripten_set_main_loop(Frame, 0, false);
}

}  // namespace

int main() {
  web::LoadBrowserStorage(Start);
  return 0;  // the page keeps running: the frames come from the browser
}
