#pragma once
// Fills the text label on its object from the text table once, when its screen starts: the
// key is `textCode`, or the object's name when that is empty. With `autoSizeFitter` the
// label's parent takes the label's height once the new text has been laid out.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/render/ui/text.h"

class SetText : public engine::Component {
 public:
  std::string textCode;
  bool autoSizeFitter = false;
  engine::Handle<engine::Text> textComponent;
  engine::Handle<engine::RectTransform> _rt;
  std::string text_;

  const std::string& GetRawText() const { return text_; }

 protected:
  void Start() override;

 private:
  void ChangeText();
  void ApplyText(const std::string& text);
  engine::Routine FitParentToLabel();
};
