#include "game/basic_coding/game_manager.h"

#include <algorithm>
#include <random>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/tween/shortcuts.h"
#include "game/AdsManager/ads_manager.h"
#include "game/basic_coding/board_rules.h"
#include "game/basic_coding/button_action.h"
#include "game/basic_coding/event_manager.h"
#include "game/basic_coding/event_raise.h"
#include "game/basic_coding/figure_finder.h"
#include "game/basic_coding/level_builder.h"
#include "game/basic_coding/level_file.h"
#include "game/basic_coding/shuffle.h"
#include "game/basic_coding/socket.h"
#include "game/basic_coding/text_case.h"
#include "game/basic_coding/track.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/global_constant.h"
#include "game/core/level_catalog.h"

namespace BasicCoding {

using engine::GameObject;
using engine::Transform;

engine::Handle<GameManager> GameManager::current_;

namespace {

void ShowBanner() {
  if (auto* ads = Vantora::AdsManager::Instance()) ads->ShowBanner(false);
}

int CurrentCategory() {
  DataManager* data = DataManager::current();
  return data ? data->GetCurrentCategory() : 0;
}

}  // namespace

void GameManager::Awake() {
  current_ = this;
}

void GameManager::OnDestroy() {
  if (current_.Is(this)) current_.reset();
}

void GameManager::OnEnable() {
  ShowBanner();
}

void GameManager::OnDisable() {
  if (auto* ads = Vantora::AdsManager::Instance()) ads->DestroyBanner();
}

void GameManager::Start() {
  const int category = CurrentCategory();
  if (category == static_cast<int>(GlobalConstant::Category::PBasic)) {
    engine::log::Info("Show banner! " + std::to_string(category));
    ShowBanner();
  }
  BuildLevel();
}

void GameManager::BuildLevel() {
  DataManager* data = DataManager::current();
  if (!data) {
    engine::log::Error("BasicCoding: no DataManager; the level cannot be chosen");
    return;
  }
  const int category = data->GetCurrentCategory();
  const int stage = data->GetCurrentTematica();
  const int level = data->GetCurrentLevel();
  const std::vector<std::string> files = LevelCatalog::LevelFiles(category, stage);
  if (level < 0 || level >= static_cast<int>(files.size())) {
    engine::log::Error("BasicCoding: level " + std::to_string(level) + " of " +
                       LevelCatalog::StageFolder(category, stage) + " does not exist (" +
                       std::to_string(files.size()) + " levels)");
    return;
  }
  const LevelReadResult read = ReadLevelFile(files[static_cast<std::size_t>(level)]);
  if (!read.ok()) {
    engine::log::Error(*read.error);
    return;
  }

  _sockets.clear();
  {
    // One construction: the pieces, sockets and buttons are all wired before any of them
    // subscribes, and every subscription is in place before LoadLevel is raised.
    engine::World::ConstructionScope scope(engine::World::Current());
    GameObject* copy = BuildLevelObject(read.level, _levels.get());
    level_ = copy;
    for (const auto& child : copy->children()) TakeLevelChild(*child);
  }
  LabelScreen();
  if (EventManager* hub = EventManager::current()) RaiseUnguarded("LoadLevel", hub->LoadLevel);
}

void GameManager::TakeLevelChild(GameObject& child) {
  if (child.CompareTag(kPlayerTag)) _Player = &child.transform();
  if (child.CompareTag(kStartTag)) _Start = child.GetComponent<IStart>();
  if (child.CompareTag(kFinishTag)) _Goal = child.GetComponent<IGoal>();
  if (child.name() == kTracksName) BuildSockets(child);
}

void GameManager::BuildSockets(GameObject& tracks) {
  engine::World& world = engine::World::Current();
  std::vector<Track*> pieces;
  for (const auto& pieceObject : tracks.children()) {
    Track* piece = pieceObject->GetComponent<Track>();
    if (!piece) continue;
    GameObject* socketObject = world.Instantiate(_GO_Socket);
    Socket* socket = socketObject ? socketObject->GetComponent<Socket>() : nullptr;
    if (!socket) {
      engine::log::Error("BasicCoding: the socket template '" + _GO_Socket +
                         "' does not carry a Socket");
      return;
    }
    Transform& t = socketObject->transform();
    t.SetPosition(pieceObject->transform().position());
    t.SetRotation(0);
    t.SetLocalScale(pieceObject->transform().localScale());
    socketObject->SetName("Socket" + std::to_string(_sockets.size()));
    socket->Init(piece->_TrackType, static_cast<int>(_sockets.size()));
    _sockets.emplace_back(socket);
    pieces.push_back(piece);
    pieceObject->SetActive(false);
  }
  ShuffleListOrder(pieces);
  for (Track* piece : pieces) {
    GameObject* buttonObject = world.Instantiate(_GO_ButtonAction, _slicesActionPanel.get());
    ButtonAction* button = buttonObject ? buttonObject->GetComponent<ButtonAction>() : nullptr;
    if (!button) {
      engine::log::Error("BasicCoding: the button template '" + _GO_ButtonAction +
                         "' does not carry a ButtonAction");
      return;
    }
    // Named after its piece, so automation can find the button of a given piece.
    buttonObject->SetName("Button" + piece->gameObject().name());
    button->Init(piece);
  }
}

void GameManager::LabelScreen() {
  DataManager* data = DataManager::current();
  const std::string category = UpperCase(data ? data->Text(GlobalConstant::PROGRAMACIONBASICATXT)
                                              : std::string(GlobalConstant::PROGRAMACIONBASICATXT));
  if (engine::Text* label = _LevelCategory.get()) label->SetText(category);
  if (engine::Text* shadow = _LevelCategoryShadow.get()) shadow->SetText(category);
  if (engine::Image* plate = _LevelTitleBackground.get()) {
    const auto c = GlobalConstant::ProgramacionBasicaColor;
    plate->color = engine::Color::FromBytes(c.r, c.g, c.b, c.a);
  }
  if (engine::Text* title = _LevelTitle.get())
    title->SetText(std::to_string((data ? data->GetCurrentLevel() : 0) + 1));
}

std::vector<Track*>& GameManager::ShuffleListOrder(std::vector<Track*>& list) {
  RandomRange pick(shuffleSeed ? *shuffleSeed : std::random_device{}());
  return BasicCoding::ShuffleListOrder(list, pick);
}

void GameManager::SetBackground(const std::shared_ptr<engine::Sprite>& backgroundImage) {
  engine::SpriteRenderer* r = backGround.get();
  if (!r) return;
  r->sprite = backgroundImage;
  // Cover the whole view, whatever the screen's shape.
  engine::Camera* camera = engine::Camera::main();
  if (!backgroundImage || !camera) return;
  const engine::Vector2 size = backgroundImage->sizeInUnits();
  if (size.x <= 0 || size.y <= 0) return;
  const float height = 2 * camera->orthographicSize;
  const float width = height * camera->aspect();
  const float scale = std::max(width / size.x, height / size.y);
  const engine::Vector3 at = camera->transform().position();
  r->transform().SetPosition({at.x, at.y, r->transform().position().z});
  r->transform().SetLocalScale({scale, scale, 1});
}

bool GameManager::CheckInstruction(Socket* socket) {
  Track* piece = socket ? socket->track() : nullptr;
  const bool right =
      piece && PieceFits(socket->CorrectTrackType(), std::optional<TrackType>(piece->_TrackType));
  engine::log::Info(right ? "bieeen" : "BUUUUGGGG");
  return right;
}

void GameManager::CheckEndGame() {
  if (_sockets.empty()) return;
  for (const auto& socket : _sockets)
    if (!socket || !socket->Setted) return;
  if (EventManager* hub = EventManager::current()) RaiseGuarded(hub->AllTrackSetted);
  RunSequence();
}

void GameManager::RunSequence() {
  using namespace engine::tween;
  Transform* figure = _Player.get();
  IStart* start = _Start.get();
  IGoal* goal = _Goal.get();
  if (!figure || !start || !goal) {
    engine::log::Error("BasicCoding: the level has no figure, start or goal; it cannot run");
    return;
  }
  engine::Handle<GameManager> self(this);
  run_ = NewSequence();
  run_.Pause();
  for (const auto& handle : _sockets) {
    Socket* socket = handle.get();
    engine::Handle<Socket> target(socket);
    run_.Append(DOMove(*figure, socket->transform().position(), 0.5f)
                    .SetEase(Ease::Linear)
                    .OnComplete([self, target] {
                      GameManager* game = self.get();
                      if (!game) return;
                      if (AudioManager* audio = AudioManager::current.get())
                        audio->PlayExecuteAction();
                      if (game->CheckInstruction(target.get())) return;
                      if (EventManager* hub = EventManager::current())
                        RaiseGuarded(hub->RestartGame);
                      game->run_.Kill();
                    }));
  }
  engine::Handle<IGoal> goalHandle(goal);
  run_.OnComplete([goalHandle] {
    IGoal* g = goalHandle.get();
    if (!g) return;
    g->ExecuteEnd([] {
      if (DataManager* data = DataManager::current()) data->SaveLevelProgress(1);
      if (EventManager* hub = EventManager::current()) RaiseUnguarded("GoalReach", hub->GoalReach);
    });
  });
  start->ExecuteStart([self] {
    if (GameManager* game = self.get()) game->run_.Play();
  });
  if (EventManager* hub = EventManager::current()) RaiseGuarded(hub->RunSequence);
}

void GameManager::NextLevel() {
  DataManager* data = DataManager::current();
  engine::World& world = engine::World::Current();
  if (!data) return;
  const int level = data->GetCurrentLevel();
  const int count =
      LevelCatalog::LevelCount(data->GetCurrentCategory(), data->GetCurrentTematica());
  if (level + 1 < count) {
    data->SetNextLevel();
    world.LoadScene(world.activeScene().buildIndex());
    return;
  }
  engine::log::Info("Last Level in peana");
  world.LoadScene(static_cast<int>(GlobalConstant::Scenes::map));
}

}  // namespace BasicCoding
