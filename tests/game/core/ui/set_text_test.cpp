/*
 * Checks how a label gets its text from a CSV table by key and device language, and how its height
 * can be passed to its parent. The fixture swaps in a fake Spanish device and an empty preference
 * store, then builds a camera and a canvas. A test decides whether to load the table, creates its
 * labels and steps the world, which is when the labels are filled.
 */
#include "game/core/texts/set_text.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/fake_device_info.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/ui/canvas.h"
#include "engine/render/ui/layout_element.h"
#include "engine/render/ui/text.h"
#include "game/core/data_manager.h"

using engine::GameObject;

namespace {

class SetTextTest : public ::testing::Test {
 protected:
  SetTextTest() {
    // Replace hands back the store it displaces, which is kept so the destructor can put it back.
    previous_prefs_ = engine::PlayerPrefs::Replace(nullptr);
    auto device = std::make_unique<engine::FakeDeviceInfo>();
    // The expected strings come from the ES column, so the language has to be in place before a
    // label starts.
    device->system_language = "Spanish";
    previous_device_ = engine::Device::Replace(std::move(device));
    world.System<engine::RenderSystem>().SetScreenSize({1920, 1080});
    GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    canvas = &GameObject::CreateUI("Canvas", nullptr)->transform();
    canvas->gameObject().AddComponent<engine::Canvas>();
  }
  // This body runs before the members are destroyed, so the world is torn down after the earlier
  // store and device are back.
  ~SetTextTest() override {
    engine::PlayerPrefs::Replace(std::move(previous_prefs_));
    engine::Device::Replace(std::move(previous_device_));
  }
  void LoadTable() {
    engine::World::ConstructionScope scope(world);
    auto* data = GameObject::Create("Data")->AddComponent<DataManager>();
    // The greeting row has an empty ES cell and the long row has twelve words; the fallback and
    // wrapping tests depend on both.
    data->csvTexts =
        "Code,EN,ES\n"
        "zona_parental,Parents' area,Zona parental\n"
        "greeting,Hello,\n"
        "long,One two three four five six seven eight nine ten eleven twelve,"
        "Uno dos tres cuatro cinco seis siete ocho nueve diez once doce\n";
  }
  // A label with its design-time text, inside a 300 x 50 box.
  SetText* Label(const std::string& name, const std::string& key, engine::Transform* parent) {
    GameObject* o = GameObject::CreateUI(name, parent);
    o->rectTransform()->sizeDelta = {300, 40};
    // A non-empty start value lets a test tell a label that was cleared from one that was never
    // touched.
    o->AddComponent<engine::Text>()->text = "design text";
    auto* setText = o->AddComponent<SetText>();
    setText->textCode = key;
    return setText;
  }
  std::string Shown(const SetText* s) { return s->GetComponent<engine::Text>()->text; }

  engine::World world;
  engine::Transform* canvas = nullptr;

 private:
  std::unique_ptr<engine::PreferenceStore> previous_prefs_;
  std::unique_ptr<engine::DeviceInfo> previous_device_;
};

}  // namespace

TEST_F(SetTextTest, FillsTheLabelFromTheTableInTheDeviceLanguage) {
  LoadTable();
  struct Case {
    const char* name;
    const char* key;
    const char* shown;
  } cases[] = {
      {"zona_parental", "", "Zona parental"},  // no key of its own: the object's name
      {"Title", "zona_parental", "Zona parental"},
      {"Missing", "bucles", "bucles Key Not Found"},
      {"Empty", "greeting", "NoTextFound"},  // a text present in English only
  };
  std::vector<SetText*> labels;
  // The labels are all created before the single step, so they start in the same frame and keep
  // the index of their case.
  for (const auto& c : cases) labels.push_back(Label(c.name, c.key, canvas));
  world.Step();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(Shown(labels[i]), cases[i].shown) << cases[i].name;
    EXPECT_EQ(labels[i]->GetRawText(), cases[i].shown);
  }
  // The name used in place of the empty key is written back to textCode, and the text component is
  // found on the same object without being assigned.
  EXPECT_EQ(labels[0]->textCode, "zona_parental");
  EXPECT_EQ(labels[0]->textComponent.get(), labels[0]->GetComponent<engine::Text>());
}

TEST_F(SetTextTest, WithoutATextTableTheLabelIsCleared) {
  SetText* label = Label("zona_parental", "", canvas);
  // No DataManager exists here, so the label ends up empty instead of showing the not-found
  // message that a loaded table gives for an unknown key.
  world.Step();
  EXPECT_EQ(Shown(label), "");
  EXPECT_EQ(label->GetRawText(), "");
}

TEST_F(SetTextTest, AutoSizeFitterGivesTheParentTheLabelHeightOneFrameAfterStart) {
  LoadTable();
  GameObject* box = GameObject::CreateUI("Box", canvas);
  box->rectTransform()->sizeDelta = {300, 50};
  SetText* label = Label("Body", "long", &box->transform());
  // This fitter sizes the label itself; autoSizeFitter is what makes SetText carry the height over
  // to the parent box, whose width must stay at 300.
  auto* fitter = label->gameObject().AddComponent<engine::ContentSizeFitter>();
  fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  label->autoSizeFitter = true;

  world.Step();
  const float labelHeight = label->gameObject().rectTransform()->rect().height;
  EXPECT_GT(labelHeight, 50.f) << "the long text wraps onto several lines";
  EXPECT_FLOAT_EQ(box->rectTransform()->rect().height, labelHeight);
  EXPECT_FLOAT_EQ(box->rectTransform()->rect().width, 300.f);
}
