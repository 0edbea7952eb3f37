#pragma once
// The game's sounds, synthesised at load: short, soft effects and a calm music loop.
// Levels are set so that no effect stands out from the music by more than a little
// (effects sit at kEffectLoudness, the music at kMusicLoudness, measured with
// engine::synth::Loudness).
#include "engine/audio/audio_clip.h"

namespace game_audio {

inline constexpr float kMusicLoudness = 0.18f;
inline constexpr float kEffectLoudness = 0.2f;
// Peaks stay well under full scale so overlapping sounds do not clip.
inline constexpr float kMusicMaxPeak = 0.5f;
inline constexpr float kEffectMaxPeak = 0.6f;

engine::AudioClipPtr MakeClick();        // a soft wooden "tock" for buttons
engine::AudioClipPtr MakeCelebration();  // "yeah": a rising, bright jingle
engine::AudioClipPtr MakePickUp();       // "pop": a quick upward blip
engine::AudioClipPtr MakePutDown();      // "plop": a rounder downward drop
engine::AudioClipPtr MakeExecuteStep();  // a soft tick per program step
engine::AudioClipPtr MakeSplash();       // the opening jingle; the splash waits its length
engine::AudioClipPtr MakeDefeat();       // a gentle "boing", comic rather than sad
engine::AudioClipPtr MakeMusicLoop();    // a few calm bars that loop without a seam
// The music loop from the disk cache when an earlier run made it with this same recipe, else
// made now and stored for the next run (clip_cache.h).
engine::AudioClipPtr LoadMusicLoop();

struct GameClips {
  engine::AudioClipPtr click, celebration, pickUp, putDown, executeStep, splash, defeat, music;
};
GameClips BuildGameClips();

}  // namespace game_audio
