/*
 * Assembles a working editor screen in memory, then lets a test drive it by pointer and read the
 * result back as program text. The constructor swaps the process-wide content root, preference
 * store and device info for test ones and writes two levels; the destructor puts them back. A test
 * calls Build before anything else, because the object pointers are null until then. Place turns
 * program text into taps and drags on the palette, and MainText and FunctionText print what the
 * areas then hold, so a program can be compared with the text it was placed from.
 */
#pragma once
// A sequences screen reduced to what the editor tests need: a 1920x1080 headless screen
// (one interface unit per pixel), the hub, the progress store, the palette, both program
// areas, GO and the game manager, on a content folder of its own whose levels the test
// writes. Pieces and palette buttons are the game's own templates; every gesture goes
// through the pointer driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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
#include "engine/render/ui/layout_group.h"
#include "engine/render/ui/text.h"
#include "engine/resources/resources.h"
#include "game/core/data_manager.h"
#include "game/sequences/action_area.h"
#include "game/sequences/button_action.h"
#include "game/sequences/event_manager.h"
#include "game/sequences/function_area.h"
#include "game/sequences/game_manager.h"
#include "game/sequences/loop_area.h"
#include "game/sequences/piece_pulse.h"
#include "game/sequences/piece_templates.h"
#include "game/sequences/player.h"
#include "game/sequences/program_from_pieces.h"
#include "game/sequences/program_text.h"
#include "game/sequences/sequence_area.h"
#include "game/sequences/slice_action.h"
#include "game/sequences/slice_function.h"
#include "game/sequences/slice_loop.h"

namespace sequences_test {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    // Read before SetRoot below replaces it, since the sprites are still linked from the real
    // content.
    const fs::path content = engine::Resources::Root();
    // The process id and test name keep parallel test processes out of each other's folders. A
    // parameterised test's name contains a slash, as in Name/0, so its root is a nested folder,
    // which create_directories also makes.
    root_ = fs::temp_directory_path() /
            ("pasito-seq-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root_ / "levels/2/0");
    // The link target is made absolute because a relative one would be resolved from the folder
    // that holds the link, not from the working directory.
    fs::create_directory_symlink(fs::absolute(content / "sprites"), root_ / "sprites");
    engine::Resources::SetRoot(root_);
    // Replace hands back the store that was in use. It is owned by this fixture until the
    // destructor returns it, so the real preferences are not written by a test.
    previousPrefs_ = engine::PlayerPrefs::Replace(nullptr);
    previousDevice_ = engine::Device::Replace(std::make_unique<engine::FakeDeviceInfo>());
    // Level 0 adds three actions and leaves loop and function at their defaults, which show both.
    // Level 1 switches both off and lists no actions, so moving from one to the other exercises
    // the palette in both states.
    WriteLevel(0, R"({"palette": {"actions": ["jump", "shoot", "grab"]}})");
    WriteLevel(1, R"({"palette": {"function": false, "loop": false}})");
  }
  // This body runs before the members are destroyed, so the global root, preferences and device
  // are already restored when world is torn down.
  ~EditorTest() override {
    engine::Resources::SetRoot({});
    engine::PlayerPrefs::Replace(std::move(previousPrefs_));
    engine::Device::Replace(std::move(previousDevice_));
    // The error_code overload reports failure without throwing, as an exception leaving a
    // destructor would end the process. remove_all deletes the sprites link itself and does not
    // follow it into the real content.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // Index 1 writes levels/2/0/01.json, replacing what was there. The prefix is a fixed single
  // zero, so the index has to stay below 10 for a two-digit name. The temporary stream is flushed
  // and closed at the end of the statement, so the level can be loaded right after.
  void WriteLevel(int index, const std::string& json) {
    std::ofstream(root_ / "levels/2/0" / ("0" + std::to_string(index) + ".json")) << json;
  }

  // Builds the screen on the stored category 2, stage 0, `level`, and runs the first frames.
  void Build(int level = 0) {
    // The selection is stored before any object is created, so it is already in place when the
    // managers start.
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_CATEGORY, 2);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_TEMATICA, 0);
    engine::PlayerPrefs::SetInt(DataManager::CURRENT_LEVEL, level);
    world.System<engine::RenderSystem>().SetScreenSize({1920, 1080});
    {
      // The whole screen is created in one scope that closes before the first frame. Areas,
      // buttons and the manager get their references after AddComponent, so that wiring has to be
      // finished inside this block.
      engine::World::ConstructionScope scope(world);
      GameObject::Create("EventManager")->AddComponent<Sequences::EventManager>();
      GameObject::Create("Managers")->AddComponent<DataManager>();
      GameObject* cam = GameObject::Create("Main Camera");
      cam->SetTag("MainCamera");
      // With half the view height at 5.4 world units, 1080 pixels cover 10.8 units, or 100 pixels
      // per unit. EndOf relies on this scale.
      cam->AddComponent<engine::Camera>()->orthographicSize = 5.4f;
      BuildCanvas();
    }
    // The camera only registers the screen-to-world half of the conversion.
    world.System<engine::InputSystem>().SetWorldToScreen([](Vector3 w) {
      // The camera is looked up on every call, so no pointer to it is kept. With no main camera
      // the world position passes through unchanged.
      engine::Camera* camera = engine::Camera::main();
      return camera ? camera->WorldToScreenPoint(w).xy() : w.xy();
    });
    world.RunFrames(3);
  }

  // ---- gestures
  void Tap(GameObject* o) { driver.TapAt(*o); }
  // Presses on the piece and releases at a screen point. The two frames after the drop let the
  // areas settle before a test reads their children or positions.
  void DragTo(GameObject* from, Vector2 screen, int steps = 8) {
    driver.Drag(driver.ScreenOf(*from), screen, steps);
    world.RunFrames(2);
  }
  void DragOnto(GameObject* from, GameObject* to, int steps = 8) {
    DragTo(from, driver.ScreenOf(*to), steps);
  }
  // The empty right-hand end of an area, where a drop appends.
  Vector2 EndOf(GameObject* area) {
    const engine::Rect r = area->rectTransform()->WorldRect();
    // Steps back 0.3 world units, or 30 pixels, from the right edge at mid-height. The main area
    // spans x 20 to 1630, so the drop lands at x 1600, past the pieces packed to the left.
    return driver.ToScreen({r.x + r.width - 0.3f, r.y + r.height / 2, 0});
  }
  Vector2 OutsideEverything() { return {960, 120}; }

  // Finds a palette button by name. Loop and function are matched by a fixed word, the others by
  // their object name. Build must have run, as the four move buttons are dereferenced.
  GameObject* Button(const std::string& suffix) {
    if (suffix == "loop") return loopButton;
    if (suffix == "function") return functionButton;
    for (GameObject* b : {left, right, up, down})
      if (b->name() == suffix) return b;
    // These buttons come from the loaded level, so the same name can be found on level 0 and
    // missing on level 1.
    for (const auto& b : actions->children())
      if (b->name() == suffix) return b.get();
    // Marks the test as failed but does not stop it, so the caller still receives null.
    ADD_FAILURE() << "no palette button " << suffix;
    return nullptr;
  }
  // Maps a program letter to its button. J, S and G are looked up anew on each call because they
  // depend on the loaded level, and the name used for G must match the object's own spelling. An
  // unknown letter gives null without a failure.
  GameObject* ButtonFor(char letter) {
    switch (letter) {
      case 'L':
        return left;
      case 'R':
        return right;
      case 'U':
        return up;
      case 'D':
        return down;
      case 'J':
        return Button("jump");
      case 'S':
        return Button("shoot");
      case 'G':
        return Button("grabColllectionable");
      case 'F':
        return functionButton;
    }
    return nullptr;
  }

  // Places a program through the editor: taps append to the main program; loop bodies and
  // the function body are filled by drags (a drop on a body's first piece goes before it, so
  // bodies are filled from their last piece); counts by the count button.
  void Place(std::string_view mainText, std::string_view functionText = {}) {
    using namespace Sequences;
    auto main = ParseProgramText(mainText, ProgramArea::Main);
    auto function = ParseProgramText(functionText, ProgramArea::Function);
    // A fatal assertion in a helper returns from the helper alone: nothing is placed, and the
    // calling test continues with the failure recorded.
    ASSERT_TRUE(main.ok() && function.ok()) << mainText << " / " << functionText;
    // A tap appends to the main program, so function pieces have to be dragged. Passing null as
    // the target selects taps for the main items.
    for (const auto& item : function.items) PlaceItem(item, functionArea);
    for (const auto& item : main.items) PlaceItem(item, nullptr);
  }

  // Adds one item at the end of an area. For 2{U J} it places a loop, finds it again as the last
  // loop of the area, drags U and then J to the right end of its body, and taps the count once.
  void PlaceItem(const Sequences::ProgramItem& item, GameObject* dragTarget) {
    using namespace Sequences;
    GameObject* area = dragTarget ? dragTarget : mainArea;
    const int before = area->transform().childCount();
    auto add = [&](GameObject* button) {
      if (dragTarget)
        DragTo(button, EndOf(dragTarget));
      else
        Tap(button);
    };
    if (const auto* a = std::get_if<ActionType>(&item)) {
      add(ButtonFor(ActionLetter(*a)));
    } else if (std::holds_alternative<FunctionCall>(item)) {
      add(functionButton);
    } else if (const auto* loop = std::get_if<Loop>(&item)) {
      add(loopButton);
      SliceLoop* piece = LastLoop(area);
      ASSERT_NE(piece, nullptr);
      for (const auto& inner : loop->body) {
        GameObject* button = std::holds_alternative<FunctionCall>(inner)
                                 ? functionButton
                                 : ButtonFor(ActionLetter(std::get<ActionType>(inner)));
        // The end of the body is worked out again for each piece, so a body whose size changed
        // after the last drop is still hit at its current right end.
        DragTo(button, EndOf(&piece->_loopArea->gameObject()));
      }
      // A new loop counts 1, so the taps needed are one fewer than the target: 3{U J} takes two.
      for (int i = 1; i < loop->loops; ++i) Tap(CountButton(piece));
    }
    // Direct children are counted, so a loop adds one however many pieces its body holds.
    ASSERT_EQ(area->transform().childCount(), before + 1) << "a piece was refused";
  }

  // Searches from the back, so a loop that was just appended is found even when the area already
  // holds others. Other children are skipped, and null means the area has no loop.
  Sequences::SliceLoop* LastLoop(GameObject* area) {
    for (int i = area->transform().childCount() - 1; i >= 0; --i)
      if (auto* l =
              area->transform().GetChild(i)->gameObject().GetComponent<Sequences::SliceLoop>())
        return l;
    return nullptr;
  }
  // Where a drop lands in a loop body: its slot when empty, else its first piece.
  static GameObject* BodyTarget(Sequences::SliceLoop* loop) {
    GameObject& body = loop->_loopArea->gameObject();
    return &body.transform().GetChild(0)->gameObject();
  }
  // The result of Find is dereferenced, so the loop template must keep a child named Count.
  static GameObject* CountButton(Sequences::SliceLoop* loop) {
    return &loop->transform().Find("Count")->gameObject();
  }

  // ---- reading the editor
  Sequences::SequenceArea* Main() const {
    return mainArea->GetComponent<Sequences::SequenceArea>();
  }
  Sequences::SequenceArea* Function() const {
    return functionArea->GetComponent<Sequences::SequenceArea>();
  }
  std::string MainText() const {
    return Sequences::PrintProgramText(Sequences::ItemsOfArea(mainArea));
  }
  std::string FunctionText() const {
    return Sequences::PrintProgramText(Sequences::ItemsOfArea(functionArea));
  }
  // True when both GO buttons accept presses; one left disabled makes it false.
  bool GoEnabled() const { return go->interactable && goArrow->interactable; }
  // The placeholder slot of the area is shown.
  bool SlotShown(GameObject* area) const {
    return area->GetComponent<Sequences::SequenceArea>()->_empySlice->activeSelf();
  }

  engine::World world;
  // Declared after world because it is built from a reference to it, and members are initialised
  // in declaration order.
  engine::PointerDriver driver{world};
  // The pointers from here down own nothing. Build fills them, and the objects belong to world.
  Sequences::GameManager* manager = nullptr;
  GameObject* canvas = nullptr;
  GameObject* mainArea = nullptr;
  GameObject* functionArea = nullptr;
  GameObject* functionPanel = nullptr;
  GameObject *left = nullptr, *right = nullptr, *up = nullptr, *down = nullptr;
  GameObject* actions = nullptr;
  GameObject* loopButton = nullptr;
  GameObject* functionButton = nullptr;
  engine::Button* go = nullptr;
  engine::Button* goArrow = nullptr;

 private:
  // Anchors and pivot all sit at the lower-left corner, so pos is the offset of that corner from
  // the parent's. GO at {1650, 20} with size {250, 220} covers x 1650 to 1900 and y 20 to 240.
  static engine::RectTransform* At(const std::string& name, engine::Transform* parent, Vector2 pos,
                                   Vector2 size) {
    GameObject* o = GameObject::CreateUI(name, parent);
    auto* rt = o->rectTransform();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
  }
  // Same corner placement as At, but the size stays the one the template brings.
  GameObject* PaletteButton(const std::string& templateName, engine::Transform* parent,
                            Vector2 pos) {
    GameObject* b = Sequences::InstantiatePiece(templateName, parent);
    auto* rt = b->rectTransform();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = pos;
    return b;
  }
  GameObject* Area(const std::string& name, engine::Transform* parent, Vector2 pos, bool main) {
    auto* rt = At(name, parent, pos, {1610, Sequences::kPieceSize + 30});
    rt->gameObject().AddComponent<engine::Image>()->color = engine::Color::FromBytes(230, 240, 250);
    auto* row = rt->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = Sequences::kPieceSpacing;
    row->padding = {10, 10, 10, 10};
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    // Without forced expansion the pieces stay packed at the left with the fixed spacing, which
    // keeps the right-hand end free for EndOf.
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    auto* area = rt->gameObject().AddComponent<Sequences::SequenceArea>();
    area->MainSequenceArea = main;
    area->_empySlice = Sequences::MakePlaceholderSlot(rt);
    return &rt->gameObject();
  }
  void BuildCanvas() {
    using namespace Sequences;
    canvas = GameObject::CreateUI("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::Transform* c = &canvas->transform();

    GameObject* palette = &At("Palette", c, {0, 500}, {1920, 200})->gameObject();
    auto* actionArea = palette->AddComponent<ActionArea>();
    engine::Transform* p = &palette->transform();
    // Side by side, a piece and a gap apart.
    constexpr float step = kPieceSize + 20;
    left = PaletteButton(ButtonTemplateName(ActionType::goLeft), p, {20, 5});
    right = PaletteButton(ButtonTemplateName(ActionType::goRight), p, {20 + step, 5});
    up = PaletteButton(ButtonTemplateName(ActionType::goUp), p, {20 + 2 * step, 5});
    down = PaletteButton(ButtonTemplateName(ActionType::goDown), p, {20 + 3 * step, 5});
    actions = &At("Actions", p, {20 + 4 * step, 5}, {3 * step, kPieceSize})->gameObject();
    auto* actionRow = actions->AddComponent<engine::HorizontalLayoutGroup>();
    actionRow->spacing = 20;
    actionRow->childForceExpandWidth = actionRow->childForceExpandHeight = false;
    loopButton = PaletteButton(ButtonTemplateName(PieceKind::loop), p, {20 + 7 * step, 5});
    functionButton = PaletteButton(ButtonTemplateName(PieceKind::function), p, {20 + 8 * step, 5});
    actionArea->LeftButton = left;
    actionArea->RightButton = right;
    actionArea->UpButton = up;
    actionArea->DownButton = down;
    actionArea->ActionsArea = actions;
    actionArea->LoopButton = loopButton;
    actionArea->FunctionButton = functionButton;

    mainArea = Area("MainArea", c, {20, 20}, true);
    functionPanel = &At("FunctionPanel", c, {20, 250}, {1610, kPieceSize + 30})->gameObject();
    functionPanel->AddComponent<FunctionArea>();
    functionArea = Area("FunctionBody", &functionPanel->transform(), {0, 0}, false);
    // The palette is given the whole panel, not the body inside it. A level without functions
    // therefore hides both together, while functionArea still points at the body.
    actionArea->FunctionArea = functionPanel;

    go = At("GO", c, {1650, 20}, {250, 220})->gameObject().AddComponent<engine::Button>();
    go->gameObject().AddComponent<engine::Image>();
    goArrow =
        At("GOArrow", c, {1650, 250}, {150, 150})->gameObject().AddComponent<engine::Button>();
    goArrow->gameObject().AddComponent<engine::Image>();

    GameObject* gm = GameObject::Create("GameManager");
    manager = gm->AddComponent<GameManager>();
    manager->mainCanvas = canvas;
    manager->_levels = GameObject::Create("Levels");
    manager->_sequenceArea = mainArea;
    manager->_functionArea = functionArea;
    manager->_btn_GO = go;
    manager->_btn_GO_Arrow = goArrow;
    // The click handler holds a handle and checks it, so a press after the manager is gone does
    // nothing.
    engine::Handle<GameManager> owner(manager);
    go->onClick.Subscribe([owner] {
      if (auto* m = owner.get()) m->GO();
    });
    auto* title = At("Title", c, {900, 950}, {120, 120})->gameObject().AddComponent<engine::Text>();
    auto* category =
        At("Category", c, {1000, 950}, {400, 120})->gameObject().AddComponent<engine::Text>();
    auto* shadow =
        At("Shadow", c, {1000, 950}, {400, 120})->gameObject().AddComponent<engine::Text>();
    engine::Image* titleBack =
        At("TitleBack", c, {880, 940}, {600, 140})->gameObject().AddComponent<engine::Image>();
    auto* header = titleBack->gameObject().AddComponent<LevelHeader>();
    header->_LevelTitle = title;
    header->_LevelCategory = category;
    header->_LevelCategoryShadow = shadow;
    header->_LevelTitleBackground = titleBack;
    manager->levelHeader = header;
    manager->_collectionabletext =
        At("Counter", c, {1700, 950}, {200, 100})->gameObject().AddComponent<engine::Text>();
    manager->_collectionableImage =
        At("CounterImage", c, {1600, 950}, {100, 100})->gameObject().AddComponent<engine::Image>();
  }

  // Folder of this test's levels and sprites link, removed by the destructor.
  fs::path root_;
  std::unique_ptr<engine::PreferenceStore> previousPrefs_;
  std::unique_ptr<engine::DeviceInfo> previousDevice_;
};

}  // namespace sequences_test
