/*
 * Gives each test an engine world whose scenes are wired up in code, so the flow components run
 * without shipped content. The constructor writes the content files first, then swaps the
 * process-wide services (resource root, sprite library, preferences, device), then builds the
 * persistent root and registers templates and scenes; the destructor puts the services back. A
 * test usually stores a category and stage, opens a scene by build index and taps objects in it.
 * It then reads the outcome from the active scene, the preferences, the progress store or the call
 * list of the fake ads.
 */
#pragma once
// The walk from the menu to a level on small scenes of our own: a temporary content folder
// with level files and the square button pictures, a memory preference store, a persistent
// root holding the progress store, the sound player and the ads manager on a fake network,
// and scenes 1 to 5 built from the flow components with real canvases, so taps go through
// the pointer driver and the graphic raycaster as a child's finger would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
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
#include "engine/render/sprite.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/canvas_group.h"
#include "engine/render/ui/graphic_raycaster.h"
#include "engine/render/ui/horizontal_scroll_snap.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/layout_group.h"
#include "engine/render/ui/text.h"
#include "engine/resources/resources.h"
#include "game/AdsManager/ads_manager.h"
#include "tests/support/fake_ads_system.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/flow/home_button.h"
#include "game/core/flow/level_button.h"
#include "game/core/flow/level_selector_manager.h"
#include "game/core/flow/locked_game_popup.h"
#include "game/core/flow/map_manager.h"
#include "game/core/flow/menu_manager.h"
#include "game/core/flow/peana.h"
#include "game/core/ui/loading_button_behavior.h"

namespace flow_test {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector2;

// The first row names the columns and each later row starts with its key. The tests expect words
// of the EN column, so a change there also changes expectations such as "Level 1" or "Loops".
inline constexpr const char* kTexts =
    "Code,EN,ES\n"
    "nivel,Level,Nivel\n"
    "programacion_basica,Basic coding,Programacion basica\n"
    "secuencias,Sequences,Secuencias\n"
    "bucles,Loops,Bucles\n"
    "funciones,Functions,Funciones\n"
    "zona_parental,Parents' area,Zona parental\n";

// One drawing serves the four button pictures and all eight stage backgrounds, so tests must tell
// sprites apart by name or pointer, not by how they look.
inline constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
    R"(<rect x="5" y="5" width="90" height="90" rx="12" fill="#5b94df"/></svg>)";

// Levels per stage of category 2 (the loops map); stage s holds kLoopsLevels[s] level files.
inline constexpr int kLoopsLevels[8] = {5, 3, 8, 8, 2, 4, 6, 7};
// Category 0, stage 0 (basic programming).
inline constexpr int kBasicLevels = 3;

// GoogleTest creates a new object of this class for every test, so folder, world and progress
// start afresh each time. The destructor body runs before the members are destroyed, which means
// the world still exists while the services are put back.
class FlowFixture : public ::testing::Test {
 protected:
  FlowFixture() {
    // Two random numbers in the folder name keep test processes that run side by side from writing
    // into, or deleting, each other's content.
    std::random_device rd;
    root_ = fs::temp_directory_path() /
            ("pasito-flow-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    // Category 2 gets 43 level files over its eight stages and category 0 gets three in stage 0.
    // Categories 1 and 3 get none, and the test of an empty selector depends on that for category
    // 3.
    for (int stage = 0; stage < 8; ++stage) WriteLevels(2, stage, kLoopsLevels[stage]);
    WriteLevels(0, 0, kBasicLevels);
    fs::create_directories(root_ / "Images");
    // These names plus ".svg" must match the picture paths in the GlobalConstant category table,
    // for example Images/cuadrado_azul for category 2.
    for (const char* colour : {"amarillo", "rojo", "azul", "morado"})
      std::ofstream(root_ / "Images" / (std::string("cuadrado_") + colour + ".svg")) << kSquare;
    engine::Resources::SetRoot(root_);
    // Cleared at both ends of a test, so that a sprite loaded from one temporary folder is not
    // carried over to the next.
    engine::Sprite::ClearLibrary();
    // Replace hands back the object that was in use. Both results must be kept until the
    // destructor, or the state from before the test could not be restored.
    previous_prefs_ = engine::PlayerPrefs::Replace(nullptr);
    previous_device_ = engine::Device::Replace(std::make_unique<engine::FakeDeviceInfo>());

    // Positions in the scenes rely on this size. The home button at (-850, 450), 100 units wide
    // and high, reaches -900 and 500, inside the half extents of 960 and 540.
    world.System<engine::RenderSystem>().SetScreenSize({1920, 1080});
    // The camera installs only the screen-to-world half of the pointer's conversion; taps at
    // an object's position need the other half.
    world.System<engine::InputSystem>().SetWorldToScreen([](engine::Vector3 w) {
      // Looked up on each call and not captured, because every scene with a canvas creates its own
      // camera and the old one goes with its scene. With no main camera the position passes
      // through unchanged.
      engine::Camera* camera = engine::Camera::main();
      return camera ? camera->WorldToScreenPoint(w).xy() : w.xy();
    });
    // Comes after the services are swapped, so the progress store is created on the test's own
    // preferences and content. The two registrations below only record builders, which run later.
    MakePersistentRoot();
    RegisterTemplates();
    RegisterScenes();
  }

  // The resource root is reset before its folder is deleted. Removing the folder with an error
  // code keeps a failed deletion from throwing, which would end the process inside a destructor.
  ~FlowFixture() override {
    engine::Resources::SetRoot({});
    engine::Sprite::ClearLibrary();
    engine::PlayerPrefs::Replace(std::move(previous_prefs_));
    engine::Device::Replace(std::move(previous_device_));
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // ---- content and store

  void WriteLevels(int category, int stage, int count) {
    // The path is levels/category/stage, so WriteLevels(2, 1, 3) creates levels/2/1 with 00.json,
    // 01.json and 02.json.
    const fs::path folder = root_ / "levels" / std::to_string(category) / std::to_string(stage);
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i) {
      // The leading zero keeps alphabetical and numerical order the same up to 99; without it "10"
      // would sort before "2".
      const std::string name = (i < 10 ? "0" : "") + std::to_string(i) + ".json";
      std::ofstream(folder / name) << "{}";
    }
  }

  // Needs the persistent root, since the current store is dereferenced without a check.
  DataManager& dm() { return *DataManager::current(); }
  // Levels are counted from 0 and are marked with progress 1 in the category and stage stored at
  // that moment, so StoreWhere has to come first. After StoreWhere(2, 2), Solve({0, 1, 4}) marks
  // the buttons showing 1, 2 and 5.
  void Solve(std::initializer_list<int> levels) {
    for (int level : levels)
      dm().SaveLevelProgress(dm().GetCurrentCategory(), dm().GetCurrentTematica(), level, 1);
  }
  // Call it before Open: the map and the selector take their category and stage from the store
  // when they start.
  void StoreWhere(int category, int stage) {
    dm().SetCurrentCategory(category);
    dm().SetCurrentTematica(stage);
  }

  // ---- frames and taps

  int scene() { return world.activeScene().buildIndex(); }
  // Opening the index that is already active builds the scene anew, so pointers taken from the
  // earlier scene must be fetched again.
  void Open(int buildIndex) {
    world.LoadSceneNow(buildIndex);
    world.Step();  // Start of every component, first layout
  }
  // The object's position is turned into a screen point through the main camera, so the object has
  // to be on screen and not covered. Tests read the new scene straight after a tap that switches.
  void Tap(const GameObject& object) { driver.TapAt(object); }
  // Clicks of the click sound still sounding (the clip is long enough to outlast a test).
  int clicks() const { return sounds_->playingOneShots(); }

  // The helpers below use the result without a check, so each of them needs its scene open: the
  // map for view() and panel(), the selector for buttons() and popup().
  template <typename T>
  T* Find() {
    return world.FindObjectOfType<T>();
  }
  template <typename T>
  std::vector<T*> FindAll() {
    return world.FindObjectsOfType<T>();
  }
  // Takes the path from a root object downwards, such as "Canvas/Home".
  GameObject* Named(std::string_view name) { return world.FindByPath(name); }

  engine::HorizontalScrollSnap* view() { return Find<engine::HorizontalScrollSnap>(); }
  // The template adds its panels in stage order, so the child index is the stage number. It must
  // lie between 0 and 7, as nothing checks the range.
  GameObject* panel(int index) {
    return view()->content->gameObject().children()[static_cast<std::size_t>(index)].get();
  }
  // Level buttons in level order.
  std::vector<LevelButton*> buttons() {
    // Relies on the selector adding its buttons to the grid in level order, so that position i
    // stands for level i, whose label reads i + 1.
    std::vector<LevelButton*> out;
    auto* selector = Find<LevelSelectorManager>();
    for (const auto& child : selector->grid->gameObject().children())
      out.push_back(child->GetComponent<LevelButton>());
    return out;
  }
  // Reached through the selector's field and not by a search, so it can be asked for while it is
  // still hidden.
  LockedGamePopup& popup() { return *Find<LevelSelectorManager>()->lockedGamePopup; }
  GameObject& playButton() { return popup().m_PlayButton->gameObject(); }

  // Must stay declared before the driver, whose initialiser takes a reference to it.
  engine::World world;
  engine::PointerDriver driver{world};
  // Not owned: the component lives on the persistent root inside the world. Tests use it to set
  // whether an ad is ready or pays out, and to read the recorded calls.
  Vantora::FakeAdsSystem* ads = nullptr;
  int gameScenesBuilt[6] = {};

 private:
  // Everything that has to outlast a scene switch hangs on this one object. Without
  // DontDestroyOnLoad at the end, the first Open would take the progress store, the sound and the
  // ads away.
  void MakePersistentRoot() {
    // Stays open to the end of the function, so texts, sound source, clip and ads backend are all
    // assigned while it is held.
    engine::World::ConstructionScope scope(world);
    GameObject* root = GameObject::Create("Root");
    auto* data = root->AddComponent<DataManager>();
    data->csvTexts = kTexts;
    auto* sounds =
        GameObject::Create("Sounds", &root->transform())->AddComponent<engine::AudioSource>();
    auto* audio = root->AddComponent<AudioManager>();
    audio->soundsAudioSource = sounds;
    // 60000 samples at 1000 per second last 60 seconds. A shorter clip could end during a test's
    // RunFor calls, and clicks() would then count too few.
    audio->clickAudioClip =
        engine::AudioClip::FromSamples("click", std::vector<float>(60000, 0.1f), 1000);
    sounds_ = sounds;
    auto* manager = root->AddComponent<Vantora::AdsManager>();
    ads = root->AddComponent<Vantora::FakeAdsSystem>();
    manager->AttachBackend(ads);
    world.DontDestroyOnLoad(root);
  }

  static GameObject* UI(const std::string& name, engine::Transform* parent, Vector2 size,
                        Vector2 position = {}) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->rectTransform()->sizeDelta = size;
    o->rectTransform()->anchoredPosition = position;
    return o;
  }
  // Labels lie on top of the panels and level buttons they belong to. As raycast targets they
  // would be hit in place of the button below.
  static engine::Text* Label(const std::string& name, engine::Transform* parent) {
    auto* text = UI(name, parent, {200, 60})->AddComponent<engine::Text>();
    text->raycastTarget = false;
    return text;
  }
  // The image gives the button a graphic for the raycaster to hit. The LevelButton template adds
  // its own image because it also needs the pointer for _image.
  static engine::Button* ButtonOn(GameObject* o) {
    o->AddComponent<engine::Image>();
    return o->AddComponent<engine::Button>();
  }
  // Each scene builder calls this first. The MainCamera tag is what lets Camera::main() find the
  // camera for the tap conversion, and the returned transform is the parent for the scene's
  // interface.
  static engine::Transform* MakeCanvas() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    GameObject* canvas = GameObject::CreateUI("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    return &canvas->transform();
  }

  // The names are looked up at run time: the map of category 2 comes from "Category2", and
  // "LevelButton" must equal the selector's _GO_LevelButton.
  void RegisterTemplates() {
    // A map: a 600-unit viewport in the middle of the screen, so both neighbours of the
    // centred panel show beside it and take taps.
    for (int c = 0; c < 4; ++c)
      world.RegisterTemplate("Category" + std::to_string(c), [](GameObject& root) {
        GameObject* viewObject = UI("View", &root.transform(), {600, 400});
        auto* snap = viewObject->AddComponent<engine::HorizontalScrollSnap>();
        GameObject* content = UI("Content", &viewObject->transform(), {600, 400});
        snap->content = content->rectTransform();
        for (int stage = 0; stage < 8; ++stage) {
          GameObject* p = UI("Panel" + std::to_string(stage), &content->transform(), {600, 400});
          auto* peana = p->AddComponent<Peana>();
          // The cast needs the enum to number the stages from 0 in map order, which the
          // GlobalConstant tests check in part.
          peana->_tematica = static_cast<GlobalConstant::Peana>(stage);
          engine::Text* progress = Label("Progress", &p->transform());
          progress->gameObject().SetActive(false);  // shown by the panel once it starts
          peana->progress = progress;
          // Capturing the raw pointer works because the button and the Peana sit on the same
          // object and go away together.
          ButtonOn(p)->onClick.Subscribe([peana] { peana->Click(); });
        }
      });
    world.RegisterTemplate("LevelButton", [](GameObject& root) {
      root.rectTransform()->sizeDelta = {140, 140};
      auto* image = root.AddComponent<engine::Image>();
      auto* click = root.AddComponent<engine::Button>();
      auto* button = root.AddComponent<LevelButton>();
      button->_image = image;
      click->onClick.Subscribe([button] { button->Click(); });
      button->_Text = Label("Number", &root.transform());
      GameObject* lock = UI("Lock", &root.transform(), {40, 40});
      // Lock and star start hidden, so a test that finds one active knows that the button's own
      // code switched it on.
      lock->SetActive(false);
      button->_bloqueo = lock;
      GameObject* star = UI("Star", &root.transform(), {40, 40});
      star->SetActive(false);
      button->solvedMark = star;
    });
  }

  // A builder runs on every load of its scene, so each visit gets new objects and nothing but the
  // persistent root carries over.
  void RegisterScenes() {
    world.RegisterScene(1, "Menu", [] {
      engine::Transform* canvas = MakeCanvas();
      auto* menu = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
      // Pointers to the fields let one loop create and assign all eight labels while the scene is
      // built, before MenuManager starts and fills in the texts.
      engine::Handle<engine::Text>* labels[] = {&menu->Level1,
                                                &menu->Level2,
                                                &menu->Level3,
                                                &menu->Level4,
                                                &menu->ProgramacionBasica,
                                                &menu->Secuencias,
                                                &menu->Bucles,
                                                &menu->Funciones};
      int i = 0;
      for (auto* label : labels) *label = Label("Label" + std::to_string(i++), canvas);
      ButtonOn(UI("BuclesButton", canvas, {300, 200}))->onClick.Subscribe([menu] {
        menu->LoadMapScene(2);
      });
    });
    world.RegisterScene(2, "Map", [] {
      engine::Transform* canvas = MakeCanvas();
      engine::Text* title = Label("Title", canvas);
      auto* map = GameObject::Create("MapManager")->AddComponent<MapManager>();
      // MapManager puts the category map under this canvas, where the raycaster can reach its
      // panels.
      map->MainCanvas = canvas->gameObject().GetComponent<engine::Canvas>();
      map->title = title;
    });
    world.RegisterScene(3, "LevelSelector", [] {
      engine::Transform* canvas = MakeCanvas();
      auto* selector = GameObject::Create("LevelSelector")->AddComponent<LevelSelectorManager>();
      GameObject* grid = UI("Grid", canvas, {1600, 400});
      auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
      // Eight columns need 8 * 140 + 7 * 20 = 1260 units, which fits the grid's 1600. The largest
      // stage has eight levels, so its buttons stay in one row.
      layout->cellSize = {140, 140};
      layout->spacing = {20, 20};
      layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
      layout->constraintCount = 8;
      selector->grid = &grid->transform();
      selector->_GO_LevelButton = "LevelButton";
      selector->Background = UI("Background", canvas, {10, 10})->AddComponent<engine::Image>();
      selector->title = Label("Title", canvas);
      // Listed in stage order, so position 6, rana_Background, gets the sprite "stage6" and is the
      // picture expected for stage 6.
      std::shared_ptr<engine::Sprite>* backgrounds[] = {
          &selector->acuapark_Background, &selector->laboratorio_Background,
          &selector->barco_Background,    &selector->mono_Background,
          &selector->topo_Background,     &selector->ninja_Background,
          &selector->rana_Background,     &selector->submarino_Background};
      int stage = 0;
      for (auto* background : backgrounds)
        *background = engine::Sprite::FromBytes(
            "stage" + std::to_string(stage++),
            std::vector<unsigned char>(kSquare, kSquare + std::char_traits<char>::length(kSquare)),
            true);

      // Created after the grid, so it lies above the level buttons and receives the taps where
      // they overlap.
      GameObject* popupObject = UI("LockedGamePopup", canvas, {800, 600});
      auto* popup = popupObject->AddComponent<LockedGamePopup>();
      GameObject* play = UI("Play", &popupObject->transform(), {300, 120}, {0, -150});
      // Has to be added before the lines below fetch it for m_buttonCG, through which the loading
      // state blocks taps on the button.
      play->AddComponent<engine::CanvasGroup>();
      auto* loading = play->AddComponent<LoadingButtonBehavior>();
      loading->m_buttonCG = play->GetComponent<engine::CanvasGroup>();
      GameObject* spinner = UI("Loading", &play->transform(), {60, 60});
      loading->m_loadingGO = spinner;
      ButtonOn(play)->onClick.Subscribe([popup] { popup->ClickRewardedPlayButton(); });
      ButtonOn(UI("Close", &popupObject->transform(), {80, 80}, {350, 250}))
          ->onClick.Subscribe([popup] { popup->Close(); });
      popup->m_PlayButton = loading;
      // The scene starts with the popup hidden; tapping a locked level is what shows it.
      popupObject->SetActive(false);
      selector->lockedGamePopup = popup;

      auto* home = UI("Home", canvas, {100, 100}, {-850, 450});
      ButtonOn(home);
      auto* homeButton = home->AddComponent<HomeButton>();
      // The home button of this scene leads back to the map, build index 2, and not to the menu.
      homeButton->sceneToLoad = GlobalConstant::Scenes::map;
      home->GetComponent<engine::Button>()->onClick.Subscribe(
          [homeButton] { homeButton->LoadMenu(); });
    });
    // These scenes have no camera or canvas, so a test can check that one became active but cannot
    // tap anything in it.
    for (int game : {4, 5})
      world.RegisterScene(game, "Game" + std::to_string(game),
                          [this, game] { ++gameScenesBuilt[game]; });
  }

  fs::path root_;
  // Both previous services are owned while the test runs and are moved back by the destructor.
  std::unique_ptr<engine::PreferenceStore> previous_prefs_;
  std::unique_ptr<engine::DeviceInfo> previous_device_;
  // Not owned. The source belongs to the persistent root, so clicks() still works after a scene
  // switch.
  engine::AudioSource* sounds_ = nullptr;
};

}  // namespace flow_test
