/*
 * Builds a small game scene around the overlay and lets a test play it by raising hub events. The
 * constructor swaps in test preferences and a fake device, creates the hub, managers, camera and
 * canvas in one construction scope, then attaches the fake ads and runs two frames. A test
 * normally calls Load, then Victory or Defeat, lets time pass with RunFor, and reads the outcome
 * through the public pointers and static helpers. Preferences and device are shared outside the
 * world, so the destructor puts the earlier ones back.
 */
#pragma once
// The end-of-level overlay on a screen of its own: a 1920x1080 headless screen (one interface
// unit per pixel), the hub, the progress store with the real text table, the sound player,
// the ads manager on the fake network, the main camera, and both panels laid out as the
// scene lays them out (backdrop, tint, animation slot, ribbon with its label, buttons with
// EndLevelButton). Two small animation templates stand in for the level's. Taps go through
// the pointer driver.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_driver.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/graphic_raycaster.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/text.h"
#include "engine/resources/resources.h"
#include "game/AdsManager/ads_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/sequences/end_level_button.h"
#include "game/sequences/end_level_canvas.h"
#include "game/sequences/event_manager.h"
#include "tests/support/fake_ads_system.h"

namespace sequences_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class EndLevelTest : public ::testing::Test {
 public:  // the tests take pointers to members (tables of buttons and results)
  EndLevelTest() {
    // Replace hands back the store that was in use; it is kept so that the destructor can restore
    // it.
    previousPrefs_ = engine::PlayerPrefs::Replace(nullptr);
    previousDevice_ = engine::Device::Replace(std::make_unique<engine::FakeDeviceInfo>());
    world.System<engine::RenderSystem>().SetScreenSize({1920, 1080});
    // The two template names are Load's default arguments. A test that passes another name has to
    // register it first.
    world.RegisterTemplate("test_victory", [](GameObject& root) {
      GameObject::CreateUI("Confetti", &root.transform());
    });
    world.RegisterTemplate(
        "test_defeat", [](GameObject& root) { GameObject::CreateUI("Cloud", &root.transform()); });
    {
      // The whole scene is wired while this scope is open: audio sources, panels and buttons are
      // assigned after AddComponent, and the hub comes first so that later components can find it.
      engine::World::ConstructionScope scope(world);
      hub = GameObject::Create("EventManager")->AddComponent<Sequences::EventManager>();
      GameObject* managers = GameObject::Create("Managers");
      DataManager* data = managers->AddComponent<DataManager>();
      std::ifstream csv(engine::Resources::Root() / "texts.csv");
      // Stream iterators copy each character, spaces and line ends included. A file that cannot be
      // opened leaves csvTexts empty without stopping the setup.
      data->csvTexts.assign(std::istreambuf_iterator<char>(csv), {});
      ads = managers->AddComponent<Vantora::AdsManager>();
      BuildAudio(managers);
      GameObject* cam = GameObject::Create("Main Camera");
      cam->SetTag("MainCamera");
      camera = cam->AddComponent<engine::Camera>();
      camera->orthographicSize = 5.4f;
      BuildCanvas();
    }
    // The fake network sits on the ads manager's own object, so both have the same lifetime.
    fakeAds = ads->gameObject().AddComponent<Vantora::FakeAdsSystem>();
    ads->AttachBackend(fakeAds);
    // The camera is looked up at each conversion, not captured, so a camera that goes away leaves
    // no dangling pointer; without one, world x and y are used as screen coordinates.
    world.System<engine::InputSystem>().SetWorldToScreen([](Vector3 w) {
      engine::Camera* c = engine::Camera::main();
      return c ? c->WorldToScreenPoint(w).xy() : w.xy();
    });
    // The seed is the same for each test, so a failure can be repeated.
    end->SeedTexts(7);
    world.RunFrames(2);
  }
  ~EndLevelTest() override {
    // This body runs before the members are destroyed, so the world is torn down with the earlier
    // store and device already back in place. The test's own store and device, returned by
    // Replace, are dropped here.
    engine::PlayerPrefs::Replace(std::move(previousPrefs_));
    engine::Device::Replace(std::move(previousDevice_));
  }

  // A new level: the game manager's LoadLevel, then the level's SetAnimations.
  void Load(const std::string& victory = "test_victory",
            const std::string& defeat = "test_defeat") {
    hub->RaiseLoadLevel();
    hub->RaiseSetAnimations(victory, defeat);
    world.Step();
  }
  void RunFor(double seconds) { world.RunFor(seconds); }
  void Victory() { hub->RaiseGoalReach(); }
  void Defeat() { hub->RaisePlayerDeath(); }

  // Counts over the whole call log since construction. To check a single step, compare the count
  // before and after it.
  int InterstitialRequests() const {
    int n = 0;
    for (const auto& call : fakeAds->calls) n += call == "ShowInterstitialAd";
    return n;
  }
  // The object must carry an Image, as panels, tints and buttons do; the banner and its label have
  // none.
  static float Alpha(GameObject* o) { return o->GetComponent<engine::Image>()->color.a; }
  static GameObject* Tint(GameObject* panel) {
    // Relies on Panel creating the tint before the other children. A child placed in front of it
    // would be returned instead.
    return &panel->transform().GetChild(0)->gameObject();
  }
  static float WorldY(GameObject* o) { return o->transform().position().y; }
  // The live instances of a template under a panel.
  static std::vector<GameObject*> Instances(GameObject* panel, const std::string& name) {
    std::vector<GameObject*> out;
    // Looks at direct children only. An object marked for destruction can still be in the list, so
    // it is skipped and a replaced animation is not counted beside its successor.
    for (const auto& child : panel->children())
      if (child->name() == name && !child->destroyMarked()) out.push_back(child.get());
    return out;
  }

  // Declared before the driver, which keeps a reference to it: members are destroyed in reverse
  // order, so the world outlives the driver.
  engine::World world;
  engine::PointerDriver driver{world};
  // These pointers own nothing. The objects belong to the world, and a pointer dangles once a test
  // destroys its object.
  Sequences::EventManager* hub = nullptr;
  Sequences::EndLevelCanvas* end = nullptr;
  Vantora::AdsManager* ads = nullptr;
  Vantora::FakeAdsSystem* fakeAds = nullptr;
  AudioManager* audio = nullptr;
  engine::Camera* camera = nullptr;
  GameObject *victoryPanel = nullptr, *defeatPanel = nullptr;
  GameObject *next = nullptr, *againVictory = nullptr, *againDefeat = nullptr;

 private:
  void BuildAudio(GameObject* managers) {
    // At 1000 samples a second, clip(1.f) makes 1000 equal samples, a clip one second long.
    auto clip = [](float seconds) {
      return engine::AudioClip::FromSamples(
          "clip", std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.2f), 1000);
    };
    auto* music =
        GameObject::Create("Music", &managers->transform())->AddComponent<engine::AudioSource>();
    auto* sounds =
        GameObject::Create("Sounds", &managers->transform())->AddComponent<engine::AudioSource>();
    audio = managers->AddComponent<AudioManager>();
    audio->backGroundMusicAudioSource = music;
    audio->soundsAudioSource = sounds;
    audio->yeahAudioClip = clip(1.f);
  }
  // Anchors and pivot are all at the centre, so `pos` runs from the parent's centre to the
  // object's own. The banner at y 250 with height 300 covers 100 to 400 from the panel's centre.
  static engine::RectTransform* At(const std::string& name, engine::Transform* parent, Vector2 pos,
                                   Vector2 size) {
    GameObject* o = GameObject::CreateUI(name, parent);
    auto* rt = o->rectTransform();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
  }
  // Returns the panel and hands out its label through `text`. Backdrop and tint start at alpha 0,
  // so switching the panel on does not yet show them.
  GameObject* Panel(const std::string& name, engine::Transform* parent, engine::Text*& text) {
    GameObject* panel = GameObject::CreateUI(name, parent);
    panel->rectTransform()->Stretch();
    panel->AddComponent<engine::Image>()->color.a = 0;
    GameObject* tint = GameObject::CreateUI("Tint", &panel->transform());
    tint->rectTransform()->Stretch();
    tint->AddComponent<engine::Image>()->color.a = 0;
    auto* banner = At("Banner", &panel->transform(), {0, 250}, {900, 300});
    text = At("Text", banner, {0, 0}, {700, 200})->gameObject().AddComponent<engine::Text>();
    // The label has its own switch: activating the panel alone does not show it.
    text->gameObject().SetActive(false);
    panel->SetActive(false);
    return panel;
  }
  // `end` must already be set, because the click handler copies a handle to it here.
  GameObject* EndButton(const std::string& name, GameObject* panel, float x, bool isNext) {
    auto* rt = At(name, &panel->transform(), {x, -330}, {220, 220});
    rt->gameObject().AddComponent<engine::Image>();
    auto* button = rt->gameObject().AddComponent<engine::Button>();
    rt->gameObject().AddComponent<Sequences::EndLevelButton>();
    // A handle instead of a raw pointer: a click after the canvas is gone finds null and does
    // nothing.
    engine::Handle<Sequences::EndLevelCanvas> owner(end);
    button->onClick.Subscribe([owner, isNext] {
      if (auto* c = owner.get()) isNext ? c->NextLevel() : c->TryAgain();
    });
    return &rt->gameObject();
  }
  void BuildCanvas() {
    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    GameObject* root = GameObject::CreateUI("EndLevel", &canvas->transform());
    root->rectTransform()->Stretch();
    end = root->AddComponent<Sequences::EndLevelCanvas>();
    engine::Text* victoryText = nullptr;
    engine::Text* defeatText = nullptr;
    victoryPanel = Panel("VictoryPanel", &root->transform(), victoryText);
    defeatPanel = Panel("DefeatPanel", &root->transform(), defeatText);
    end->_endLevelVictoryPanel = victoryPanel;
    end->_endLevelDefeatPanel = defeatPanel;
    end->victoryText = victoryText;
    end->defeatText = defeatText;
    // Each chained assignment gives the canvas and the fixture the same object. Two buttons are
    // named "Again", so tests tell them apart by pointer. On a 1920 wide screen the victory
    // buttons are centred at x 790 and 1130, which leaves 120 between them.
    end->_button_Again_vicotry = againVictory = EndButton("Again", victoryPanel, -170, false);
    end->_button_Next_vicotry = next = EndButton("Next", victoryPanel, 170, true);
    end->_button_Again_defeat = againDefeat = EndButton("Again", defeatPanel, 0, false);
  }

  std::unique_ptr<engine::PreferenceStore> previousPrefs_;
  std::unique_ptr<engine::DeviceInfo> previousDevice_;
};

}  // namespace sequences_test
