/*
 * Four of these change a label and hand the same one back, so calls can be nested inside an `add`;
 * the last sizes a text block.
 */
#include "effects/style.h"

namespace GameEffect {

using namespace engine;

Ref<Text> leftAligned(Ref<Text> label) {
    label->setAnchor({0, 0.5f});
    return label;
}

Ref<Text> rightAligned(Ref<Text> label) {
    label->setAnchor({1, 0.5f});
    return label;
}

Ref<Text> fitted(Ref<Text> label, float width) {
    label->setMaxWidth(width);
    return label;
}

Ref<Text> rimmed(Ref<Text> label) {
    label->addRim();
    return label;
}

// Goes down one size at a time and stops at 12, even if the text is still too tall.
void setTextToFit(RichText& block, const std::string& text, float fontSize, float height) {
    constexpr float kSmallestSize = 12;
    block.setText(text, fontSize);
    while (block.textHeight() > height && fontSize > kSmallestSize) block.setText(text, --fontSize);
}

}  // namespace GameEffect
