#include "engine/audio/sound_output.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

// Without a socket or a card, trying the real drivers only fills the log with the sound
// library's own complaints.
bool SoundOutputPossible() {
  if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen && *chosen) return true;
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::filesystem::path dir(runtime);
    std::error_code ec;
    if (std::filesystem::exists(dir / "pulse" / "native", ec) ||
        std::filesystem::exists(dir / "pipewire-0", ec))
      return true;
  }
  std::ifstream cards("/proc/asound/cards");
  std::string line;
  return cards && std::getline(cards, line) && line.find("no soundcards") == std::string::npos;
}

bool SoundOutputHeldBack() {
  return false;
}

}  // namespace engine
