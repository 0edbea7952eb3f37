#pragma once
// The managers every scene relies on (progress store, sound, ads, analytics, remote
// configuration) live on one persistent root. The splash creates it; every other scene makes
// sure it exists too, so a scene can also be opened on its own (screenshots, tests).
namespace scenes {

// Creates the "Managers" root when no persistent root exists yet.
void EnsurePersistentRoot();

// Runs that play no sound (headless commands, content checks) call this before their first
// scene: the music loop is never made (the music source stays without a clip) and no sound
// output is opened; effects still keep their timing.
void PlayNoSound();

}  // namespace scenes
