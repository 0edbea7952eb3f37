#pragma once
// What the platform says about sound output, apart from the mixer: whether anything could
// play sound at all, and whether the platform holds it back for now. The page's version is
// sound_output_web.cpp.
namespace engine {

// Whether anything could play sound here: a sound server's socket or a sound card.
bool SoundOutputPossible();

// True while the platform keeps the opened output silent: a browser holds a page's sound
// back until the first tap, click or key there. Never on the desktop.
bool SoundOutputHeldBack();

}  // namespace engine
