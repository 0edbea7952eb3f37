#pragma once
// The managers every scene relies on (progress store, sound, ads, analytics, remote
// configuration) live on one persistent root. The splash creates it; every other scene makes
// sure it exists too, so a scene can also be opened on its own (screenshots, tests).
namespace scenes {

// Creates the "Managers" root when no persistent root exists yet.
void EnsurePersistentRoot();

}  // namespace scenes
