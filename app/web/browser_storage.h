#pragma once
// The player's progress in the browser's persistent storage: Emscripten's IndexedDB file
// system mounted at kDirectory. Its files are read in before the game starts and written
// back after every commit of the preference store, so a closed tab or a reload loses nothing.
#include <functional>

namespace web {

inline constexpr const char* kStorageDirectory = "/persist";

// Mounts the storage and reads what the browser kept; `ready` runs once the files are there
// (or the storage could not be read: the game then starts on an empty folder, logged).
void LoadBrowserStorage(std::function<void()> ready);

// Writes the folder back to IndexedDB. Callable from any thread; returns at once.
void FlushBrowserStorage();

}  // namespace web
