#include "game/core/texts/set_text.h"

#include "engine/core/game_object.h"
#include "game/core/data_manager.h"
#include "game/core/texts/set_text_lookup.h"

void SetText::Start() {
  _rt = gameObject().rectTransform();
  textComponent = GetComponent<engine::Text>();
  // Cleared first: the label never shows its design-time text while the lookup runs.
  ApplyText(std::string());
  textCode = SetTextLookup::ResolveKey(textCode, gameObject().name());
  ChangeText();
}

void SetText::ChangeText() {
  if (const DataManager* dm = DataManager::current())
    if (dm->texts) text_ = SetTextLookup::Lookup(dm->texts.get(), dm->language_, textCode);
  ApplyText(text_);
}

void SetText::ApplyText(const std::string& text) {
  if (engine::Text* label = textComponent.get())
    label->SetText(SetTextLookup::PrepareForLabel(text));
  if (autoSizeFitter) StartCoroutine(FitParentToLabel());
}

engine::Routine SetText::FitParentToLabel() {
  // At the end of the frame the canvas has laid the new text out and sized the label.
  co_await engine::EndOfFrame{};
  engine::RectTransform* label = _rt.get();
  engine::GameObject* parentObject = label ? label->gameObject().parent() : nullptr;
  engine::RectTransform* parent = parentObject ? parentObject->rectTransform() : nullptr;
  if (!parent) co_return;
  parent->SetSizeWithCurrentAnchors({parent->rect().width, label->rect().height});
}
