#include "app/web/browser_storage.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <utility>

namespace web {
namespace {

std::function<void()>& PendingReady() {
  static std::function<void()> ready;
  return ready;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void pasito_storage_loaded() {
  auto ready = std::move(PendingReady());
  if (ready) ready();
}

void LoadBrowserStorage(std::function<void()> ready) {
  PendingReady() = std::move(ready);
  EM_ASM(
      {
        var dir = UTF8ToString($0);
        FS.mkdir(dir);
        FS.mount(IDBFS, {}, dir);
        FS.syncfs(
            true, function(err) {
              if (err) console.warn('pasito: the saved progress could not be read: ' + err);
              _pasito_storage_loaded();
            });
      },
      kStorageDirectory);
}

void FlushBrowserStorage() {
  // The file system lives on the browser's main thread; a save on a worker posts there.
  // Flushes that overlap are chained, so the last one always sees the last commit.
  MAIN_THREAD_ASYNC_EM_ASM({
    var run = function() {
      Module.pasitoFlushing = true;
      Module.pasitoFlushAgain = false;
      FS.syncfs(
          false, function(err) {
            if (err) console.warn('pasito: the progress could not be stored: ' + err);
            Module.pasitoFlushing = false;
            Module.pasitoFlushes = (Module.pasitoFlushes || 0) + 1;
            if (Module.pasitoFlushAgain) run();
          });
    };
    if (Module.pasitoFlushing)
      Module.pasitoFlushAgain = true;
    else
      run();
  });
}

}  // namespace web
