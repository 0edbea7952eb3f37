#include <emscripten.h>
#include <emscripten/threading.h>

#include "engine/audio/sound_output.h"

namespace engine {

// A browser always has an output: SDL's Web Audio driver.
bool SoundOutputPossible() {
  return true;
}

// SDL's audio context lives on the page's main thread; until the first gesture the browser
// keeps it suspended (SDL resumes it then).
bool SoundOutputHeldBack() {
  return MAIN_THREAD_EM_ASM_INT({
           var sdl = Module['SDL2'];
           var context = sdl && sdl.audioContext;
           return context && context.state != 'running' ? 1 : 0;
         }) != 0;
}

}  // namespace engine
