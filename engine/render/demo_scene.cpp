/*
 * Fills the current world with a sample scene and renders a world without a window into a picture
 * file. The small helpers each create one object, place it, attach its component and return it, so
 * the scene code only adds what differs. World sprites and the ground line are placed in world
 * units, while the interface hangs from one canvas and is placed by anchors and offsets. The two
 * public functions are independent: the screenshot takes whatever world it is given.
 */
#include "engine/render/demo_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/ui/button.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/canvas_group.h"
#include "engine/render/ui/canvas_scaler.h"
#include "engine/render/ui/drag_follower.h"
#include "engine/render/ui/graphic_raycaster.h"
#include "engine/render/ui/horizontal_scroll_snap.h"
#include "engine/render/ui/image.h"
#include "engine/render/ui/layout_group.h"
#include "engine/render/ui/text.h"

namespace engine {
namespace {

GameObject* Sprite2D(const char* name, const char* file, Vector3 pos, float scale, int order) {
  GameObject* o = GameObject::Create(name);
  o->transform().SetPosition(pos);
  // Only x and y are scaled; z stays 1.
  o->transform().SetLocalScale({scale, scale, 1});
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSprite(file);
  r->sortingOrder = order;
  return o;
}

RectTransform* Element(const char* name, Transform* parent, Vector2 anchor, Vector2 pos,
                       Vector2 size) {
  GameObject* o = GameObject::CreateUI(name, parent);
  auto* rt = o->rectTransform();
  // One point serves as both anchors, so the element does not stretch with its parent and its size
  // can go straight into sizeDelta.
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return rt;
}

Text* Label(const char* name, Transform* parent, std::string text, float size, Vector2 anchor,
            Vector2 pos, Vector2 box, TextAnchor align,
            Color color = Color::FromBytes(40, 40, 60)) {
  auto* t = Element(name, parent, anchor, pos, box)->gameObject().AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = size;
  t->alignment = align;
  t->color = color;
  // Labels stay out of raycasts, so a pointer over the text can reach what lies behind it.
  t->raycastTarget = false;
  return t;
}

Image* Panel(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  auto* img = Element(name, parent, anchor, pos, size)->gameObject().AddComponent<Image>();
  img->SetSprite("demo/panel.svg");
  // The border belongs to the sprite, not to the image, so it can be set only after SetSprite has
  // supplied one. With no sprite the panel is still created, just without a border.
  if (img->sprite) img->sprite->border = {30, 30, 30, 30};
  img->type = Image::Type::Sliced;
  return img;
}

}  // namespace

void BuildDemoScene() {
  World& world = World::Current();
  // Lives until the function returns, so it spans the creation of every object below.
  World::ConstructionScope scope(world);

  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  // Half the visible height: 10 units are seen from top to bottom, and at 16:9 about 17.8 across,
  // or 8.9 to each side of the centre. The positions below are picked for that range.
  camera->orthographicSize = 5;
  camera->backgroundColor = Color::FromBytes(142, 202, 240);

  Sprite2D("Cloud A", "demo/cloud.svg", {-6.5f, 3.6f, 0}, 1.2f, 0);
  Sprite2D("Cloud B", "demo/cloud.svg", {5.8f, 3.9f, 0}, 0.9f, 0)
      ->GetComponent<SpriteRenderer>()
      ->flipX = true;
  Sprite2D("Tree", "demo/tree.svg", {-7.2f, -3.4f, 0}, 1.4f, 1);
  GameObject* star = Sprite2D("Star", "demo/star.svg", {7.3f, -3.6f, 0}, 1.1f, 2);
  star->transform().SetLocalRotation(15);
  auto* ground = GameObject::Create("Ground")->AddComponent<LineRenderer>();
  // Running from -9 to 9, the line just passes both edges of a 16:9 view, so its ends do not show.
  ground->positions = {{-9, -4.6f, 0}, {-3, -4.2f, 0}, {3, -4.6f, 0}, {9, -4.2f, 0}};
  ground->width = 0.25f;
  ground->color = Color::FromBytes(90, 160, 70);

  GameObject* canvasObject = GameObject::CreateUI("Canvas", nullptr);
  auto* canvas = canvasObject->AddComponent<Canvas>();
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  // The offsets and sizes of the interface below are laid out for this resolution.
  scaler->referenceResolution = {1920, 1080};
  scaler->matchWidthOrHeight = 0.5f;
  canvasObject->AddComponent<GraphicRaycaster>();
  Transform* root = &canvas->transform();

  auto* title = Label("Title", root, "Pasito", 84, {0.5f, 1}, {0, -70}, {1200, 110},
                      TextAnchor::MiddleCenter, Color::FromBytes(255, 255, 255));
  title->bold = true;

  // Greetings in the five languages, stacked by a vertical layout group on a sliced panel.
  Image* card = Panel("Greetings", root, {0, 0.5f}, {560, 60}, {980, 660});
  auto* column = card->gameObject().AddComponent<VerticalLayoutGroup>();
  column->padding = {40, 40, 36, 36};
  column->spacing = 6;
  // The group sizes its children itself, so the line that wraps can get more height than the 60 it
  // is created with. Without forced expansion, spare height is not shared out among the lines.
  column->childControlWidth = column->childControlHeight = true;
  column->childForceExpandHeight = false;
  // Between them the lines hold accented letters, colour tags with a hex value and with a name,
  // and a \r\n break. Their order here is their order in the column.
  const char* lines[] = {
      "Hello! Let's learn to code.",
      "¡Hola! Mañana, el niño añade un paso.",
      "Bonjour ! À côté, l'élève déçu où être : « àéèêëïîôùûç ».",
      "Ciao! Perché è già così? Più città.",
      "Olá! Não, as ações são do coração: ãõ ç.",
      "<color=#e53935>Red</color>, <color=green>green</color> and <color=#1e63d6>blue</color> "
      "words\r\nwrap onto a second line when they reach the edge of the panel.",
  };
  int i = 0;
  for (const char* line : lines) {
    Text* t =
        Label("Line", &card->transform(), line, 40, {0, 1}, {}, {900, 60}, TextAnchor::MiddleLeft);
    // Only the first line is bold; the counter advances on every pass.
    if (i++ == 0) t->bold = true;
  }

  // A row of buttons laid out by a horizontal group.
  RectTransform* row = Element("Buttons", root, {0.5f, 0}, {-260, 120}, {760, 140});
  auto* h = row->gameObject().AddComponent<HorizontalLayoutGroup>();
  h->spacing = 20;
  h->childAlignment = TextAnchor::MiddleCenter;
  // The buttons keep their own width: four of 130 with three gaps of 20 take 580 of the row's 760,
  // and the rest stays free around them.
  h->childForceExpandWidth = false;
  for (int b = 0; b < 4; ++b) {
    RectTransform* br = Element("Button", row, {0.5f, 0.5f}, {}, {130, 130});
    auto* img = br->gameObject().AddComponent<Image>();
    img->SetSprite("demo/arrow.svg");
    img->preserveAspect = true;
    br->gameObject().AddComponent<Button>();
    // One picture serves all four directions, turned by 0, 90, 180 and 270 degrees.
    br->SetLocalRotation(static_cast<float>(b) * 90.f);
  }
  // Index 3 is the last of the four buttons, so the loop above must make at least that many and
  // the row must hold nothing before them.
  row->GetChild(3)->gameObject().GetComponent<Button>()->SetInteractable(false);

  // Something to drag around.
  RectTransform* drag = Element("Draggable", root, {0.5f, 0.5f}, {80, -40}, {160, 160});
  drag->gameObject().AddComponent<Image>()->SetSprite("demo/star.svg");
  drag->gameObject().AddComponent<DragFollower>();

  // A snapping panel view on the right; its other panels wait off-screen.
  RectTransform* view = Element("PanelView", root, {1, 0.5f}, {-380, -40}, {560, 520});
  auto* viewImage = view->gameObject().AddComponent<Image>();
  viewImage->color = Color{1, 1, 1, 0.25f};
  RectTransform* content = Element("Content", view, {0, 0.5f}, {}, {560, 520});
  auto* snap = view->gameObject().AddComponent<HorizontalScrollSnap>();
  snap->content = content;
  // Each panel is as wide as the view, so with this gap one page follows another every 560 + 40 =
  // 600 units and neighbours stay outside the view at rest.
  snap->pageSpacing = 40;
  const char* names[] = {"Panel 1", "Panel 2", "Panel 3"};
  for (const char* n : names) {
    // All panels are created at the same spot under the content; spreading them out is left to the
    // scroll snap.
    Image* p = Panel(n, content, {0, 0.5f}, {}, {560, 520});
    Label("Caption", &p->transform(), n, 56, {0.5f, 0.5f}, {}, {500, 120},
          TextAnchor::MiddleCenter);
  }
  auto* fade = view->gameObject().AddComponent<CanvasGroup>();
  // Set on the view's own object, so the panels and captions below it fade along without a change
  // to their colours.
  fade->alpha = 0.95f;
}

bool RunScreenshot(World& world, Vector2 size, double seconds, const std::string& path) {
  DisplayOptions options;
  // Fractions are cut off: a width of 1280.9 becomes 1280.
  options.width = static_cast<int>(size.x);
  options.height = static_cast<int>(size.y);
  options.headless = true;
  Display display(options);
  // Leaves before anything is attached, so a failed display needs no cleanup and the world has not
  // been advanced.
  if (!display.ok()) return false;
  world.System<RenderSystem>().AttachDisplay(&display);
  // The world has to run with the display attached before the picture is saved.
  world.RunFor(seconds);
  const bool ok = world.System<RenderSystem>().SaveScreenshot(path);
  // The render system was given a pointer to a local object, so it must let go before the function
  // returns. The result is kept first, so this happens after a failed save too.
  world.System<RenderSystem>().DetachDisplay(&display);
  return ok;
}

}  // namespace engine
