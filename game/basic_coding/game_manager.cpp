/*
 * Builds a level from its file, fits the camera to it and runs the figure along the finished
 * board. Start leads to BuildLevel, which creates the sockets and panel buttons, frames the board
 * and then raises LoadLevel. From then on LateUpdate refits the view when the screen or banner
 * changes. CheckEndGame starts the run once the sockets are full, and the run ends either in
 * RestartGame at the first wrong piece or in GoalReach after the goal's animation. The order of
 * _sockets is the path order that the run follows.
 */
#include "game/basic_coding/game_manager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random_seed.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/tween/shortcuts.h"
#include "game/AdsManager/ads_manager.h"
#include "game/basic_coding/board_rules.h"
#include "game/basic_coding/button_action.h"
#include "game/basic_coding/event_manager.h"
#include "game/basic_coding/figure_finder.h"
#include "game/basic_coding/level_builder.h"
#include "game/basic_coding/level_file.h"
#include "game/basic_coding/shuffle.h"
#include "game/basic_coding/socket.h"
#include "game/basic_coding/track.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data_manager.h"
#include "game/core/global_constant.h"
#include "game/core/level_cursor.h"

namespace BasicCoding {

using engine::GameObject;
using engine::Transform;

engine::Handle<GameManager> GameManager::current_;

namespace {

void ShowBanner() {
  if (auto* ads = Vantora::AdsManager::Instance()) ads->ShowBanner(false);
}

}  // namespace

void GameManager::Awake() {
  current_ = this;
}

void GameManager::OnDestroy() {
  // If another manager has already taken over as current, destroying this one must not clear it.
  if (current_.Is(this)) current_.reset();
}

void GameManager::OnEnable() {
  ShowBanner();
}

void GameManager::OnDisable() {
  if (auto* ads = Vantora::AdsManager::Instance()) ads->DestroyBanner();
}

void GameManager::Start() {
  const int category = LevelCursor::Current().category();
  if (category == static_cast<int>(GlobalConstant::Category::PBasic)) {
    engine::log::Info("Show banner! " + std::to_string(category));
    ShowBanner();
  }
  BuildLevel();
}

// Choosing and reading the file come first, and a failure in either is logged and returns before
// the socket list or the scene is touched.
void GameManager::BuildLevel() {
  if (!DataManager::current()) {
    engine::log::Error("BasicCoding: no DataManager; the level cannot be chosen");
    return;
  }
  const LevelCursor cursor = LevelCursor::Current();
  const LevelChoice choice = cursor.File();
  if (!choice.ok()) {
    engine::log::Error("BasicCoding: " + *choice.error);
    return;
  }
  const LevelReadResult read = ReadLevelFile(choice.file);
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
  FitCameraToBoard();
  // The header always names this game's own category, whatever the store says.
  if (LevelHeader* header = levelHeader.get())
    header->Show(static_cast<int>(GlobalConstant::Category::PBasic), cursor.level());
  if (EventManager* hub = EventManager::current()) hub->RaiseLoadLevel();
}

// Only direct children of the level object are passed in, so the figure, start, goal and tracks
// object must sit at its top level.
void GameManager::TakeLevelChild(GameObject& child) {
  if (child.CompareTag(kPlayerTag)) _Player = &child.transform();
  if (child.CompareTag(kStartTag)) _Start = child.GetComponent<IStart>();
  if (child.CompareTag(kFinishTag)) _Goal = child.GetComponent<IGoal>();
  if (child.name() == kTracksName) BuildSockets(child);
}

// Works in two passes. The first puts a socket where each piece stands, in the order of the
// children; the second makes the buttons in shuffled order. Only the list of pieces is shuffled,
// so _sockets keeps the path order.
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
    // Numbers count sockets, not children: a child without a Track is skipped and uses none, so
    // the third piece gets Socket2 and index 2.
    socketObject->SetName("Socket" + std::to_string(_sockets.size()));
    socket->Init(piece->_TrackType, static_cast<int>(_sockets.size()));
    _sockets.emplace_back(socket);
    pieces.push_back(piece);
    // The piece has given its place and kind to the socket; it stays inactive until its button is
    // pressed.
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

void GameManager::FitCameraToBoard() {
  // Cleared first, so that an early return leaves no board and LateUpdate has nothing to refit.
  board_.reset();
  GameObject* level = level_.get();
  if (!level) return;
  // The board: everything the level shows (the figure, start, goal) and every socket, as it
  // stands when built (the figure moves later; the fit must not follow it).
  BoardShape shape;
  for (engine::SpriteRenderer* r : level->GetComponentsInChildren<engine::SpriteRenderer>())
    shape.parts.push_back(r->bounds());
  for (const auto& handle : _sockets)
    if (Socket* socket = handle.get()) {
      if (auto* r = socket->GetComponent<engine::SpriteRenderer>())
        shape.parts.push_back(r->bounds());
      // The largest horizontal world scale among the sockets serves as the cell's side.
      // FitToScreen uses 1 when this is not positive.
      shape.cell = std::max(shape.cell, socket->transform().lossyScale().x);
    }
  if (shape.parts.empty()) return;
  std::vector<engine::Vector2> corners;
  // The rectangles are axis-aligned, so two opposite corners of each are enough to enclose them
  // all.
  for (const engine::Rect& part : shape.parts) {
    corners.push_back(part.min());
    corners.push_back(part.max());
  }
  shape.box = engine::Rect::Enclosing(corners.data(), static_cast<int>(corners.size()));
  board_ = std::move(shape);
  FitToScreen();
}

namespace {
// The strip of the screen the banner takes, as fractions of the screen's height. It is kept
// free from the moment the game wants a banner, loaded or not (or being reloaded), so the
// board does not jump when the ad comes or goes for a while.
ScreenInsets BannerStrip() {
  const Vantora::AdsManager* ads = Vantora::AdsManager::Instance();
  if (!ads || !ads->WantsBanner()) return {};
  // Limited to half the screen: a reported 0.7 becomes 0.5, which keeps some height for the board.
  const float height = std::clamp(ads->GetBannerHeight(), 0.f, 0.5f);
  return ads->IsBannerAtTop() ? ScreenInsets{height, 0} : ScreenInsets{0, height};
}
}  // namespace

void GameManager::FitToScreen() {
  engine::CanvasScaler* canvas = boardCanvas.get();
  engine::Camera* camera = engine::Camera::main();
  const engine::Vector2 screen =
      engine::World::Current().System<engine::RenderSystem>().screenSize();
  // Both values are stored before the early return, so when the canvas or camera is missing
  // LateUpdate does not try again on every frame, only after the next change.
  fittedScreen_ = screen;
  fittedBanner_ = BannerStrip();
  if (!canvas || !camera || !board_ || !arrangeInterface) return;
  const float scale = canvas->ComputeScaleFactor(screen);
  const int pieces = static_cast<int>(_sockets.size());
  // A 1920 by 1080 screen at scale 1.5 is 1280 by 720 canvas units, and a banner fraction of 0.1
  // then takes 72 of them.
  const engine::Vector2 canvasSize = screen * (1 / scale);
  const ScreenInsets banner{fittedBanner_.top * canvasSize.y, fittedBanner_.bottom * canvasSize.y};
  // Of the arrangements the scene offers, the one that shows the board largest and clear.
  std::optional<BoardFit> chosen;
  int best = 0;
  for (int way = 0; way < interfaceArrangements; ++way) {
    const auto fit = FitBoardInRoom(
        screen, scale, arrangeInterface(pieces, canvasSize, banner, way), board_->box,
        board_->parts, board_->cell > 0 ? board_->cell : 1, maxCellUnits);
    if (!fit) continue;
    // The same ranking as in FitBoardInRoom: clear beats not clear, then the larger board wins,
    // and a near tie keeps the earlier arrangement.
    if (!chosen || (fit->clear && !chosen->clear) ||
        (fit->clear == chosen->clear &&
         fit->view.orthographicSize < chosen->view.orthographicSize - 1e-4f)) {
      chosen = fit;
      best = way;
    }
  }
  // The loop ends on the last arrangement tried, so the chosen one is requested once more and the
  // returned room is ignored. If none fitted, this is arrangement 0 and the camera stays as it
  // was.
  arrangeInterface(pieces, canvasSize, banner, best);
  if (!chosen) return;
  const BoardView* view = &chosen->view;
  camera->orthographicSize = view->orthographicSize;
  // The view only decides x and y; the camera's depth must be kept.
  const float z = camera->transform().position().z;
  camera->transform().SetPosition({view->position.x, view->position.y, z});
}

void GameManager::LateUpdate() {
  // A window resized mid-level, a banner come or gone: the panel, the board and the
  // background follow.
  const engine::Vector2 screen =
      engine::World::Current().System<engine::RenderSystem>().screenSize();
  if (!board_ || (screen == fittedScreen_ && BannerStrip() == fittedBanner_)) return;
  // Never under a finger: a piece being carried lands on the board it was picked up over.
  if (engine::World::Current().System<engine::InputSystem>().pointerPressed()) return;
  // While the pointer was down the stored screen and banner stayed old, so a change made during a
  // drag is still noticed here on the first frame after release.
  FitToScreen();
  // Must follow the fit, because the background is sized and centred from the camera's new view.
  if (engine::SpriteRenderer* r = backGround.get()) SetBackground(r->sprite);
}

std::vector<Track*>& GameManager::ShuffleListOrder(std::vector<Track*>& list) {
  // A set shuffleSeed gives the same button order each time; without one the order varies.
  RandomRange pick(shuffleSeed ? *shuffleSeed : engine::RandomSeed());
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
  // The larger ratio covers both directions: for a view of 16 by 9 and a picture of 10 by 10 the
  // scale is 1.6, so the picture spans 16 by 16 and overflows above and below.
  const float scale = std::max(width / size.x, height / size.y);
  const engine::Vector3 at = camera->transform().position();
  r->transform().SetPosition({at.x, at.y, r->transform().position().z});
  r->transform().SetLocalScale({scale, scale, 1});
}

// A null socket or an empty one counts as wrong, just like a piece of another kind.
bool GameManager::CheckInstruction(Socket* socket) {
  Track* piece = socket ? socket->track() : nullptr;
  const bool right =
      piece && PieceFits(socket->CorrectTrackType(), std::optional<TrackType>(piece->_TrackType));
  engine::log::Info(right ? "bieeen" : "BUUUUGGGG");
  return right;
}

// Tests only that the sockets are filled, not that the pieces are right; wrong ones are found
// during the run. A socket that no longer exists counts as unfilled, and a board without sockets
// never runs.
void GameManager::CheckEndGame() {
  if (_sockets.empty()) return;
  for (const auto& socket : _sockets)
    if (!socket || !socket->Setted) return;
  if (EventManager* hub = EventManager::current()) hub->RaiseAllTrackSetted();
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
  // Paused while it is being built, so the figure stays put until the start's animation calls back
  // and plays it.
  run_ = NewSequence();
  run_.Pause();
  for (const auto& handle : _sockets) {
    Socket* socket = handle.get();
    engine::Handle<Socket> target(socket);
    // Each socket adds half a second, so four sockets take 2 s. The socket is used without a null
    // check, relying on CheckEndGame having found every handle alive.
    run_.Append(DOMove(*figure, socket->transform().position(), 0.5f)
                    .SetEase(Ease::Linear)
                    .OnComplete([self, target] {
                      GameManager* game = self.get();
                      if (!game) return;
                      if (AudioManager* audio = AudioManager::current.get())
                        audio->PlayExecuteAction();
                      // A right piece lets the sequence go on to the next socket. A wrong one
                      // resets the board and kills the sequence, dropping the remaining moves:
                      // with the second of four pieces wrong, the figure makes two moves and the
                      // goal is not reached.
                      if (game->CheckInstruction(target.get())) return;
                      if (EventManager* hub = EventManager::current()) hub->RaiseRestartGame();
                      game->run_.Kill();
                    }));
  }
  engine::Handle<IGoal> goalHandle(goal);
  // Runs only when the last move has finished without the sequence being killed. Progress is saved
  // after the goal's animation and before GoalReach, so listeners to that event find it already
  // recorded.
  run_.OnComplete([goalHandle] {
    IGoal* g = goalHandle.get();
    if (!g) return;
    g->ExecuteEnd([] {
      if (DataManager* data = DataManager::current()) data->SaveLevelProgress(1);
      if (EventManager* hub = EventManager::current()) hub->RaiseGoalReach();
    });
  });
  start->ExecuteStart([self] {
    if (GameManager* game = self.get()) game->run_.Play();
  });
  // Raised as soon as ExecuteStart returns, without waiting for the run to finish, so the board is
  // frozen while the figure moves.
  if (EventManager* hub = EventManager::current()) hub->RaiseRunSequence();
}

void GameManager::NextLevel() {
  engine::World& world = engine::World::Current();
  if (!DataManager::current()) return;
  LevelCursor cursor = LevelCursor::Current();
  if (cursor.Advance()) {
    // Reloads the active scene; the new manager's BuildLevel then reads the cursor again to find
    // its level. When the cursor cannot advance, the map scene is loaded instead.
    world.LoadScene(world.activeScene().buildIndex());
    return;
  }
  engine::log::Info("Last Level in peana");
  world.LoadScene(static_cast<int>(GlobalConstant::Scenes::map));
}

}  // namespace BasicCoding
