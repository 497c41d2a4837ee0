/*
 * Measures, wraps and draws text through a Font, which renders each line to a texture at the
 * density of the screen. Setting the text fixes the measurements that drawing relies on: Text
 * keeps its natural width and RichText its wrapped lines. The line textures are then stamped at
 * canvas positions, over a shadow or a rim.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Scales the text's own opacity, so the shadow fades along with the text.
constexpr int kShadowOpacity = 200;

Point pixelsPerUnit(const Transform& transform) {
    // An axis that is flipped gives the same density, since the sign is dropped.
    return {std::abs(transform.xAxis.x), std::abs(transform.yAxis.y)};
}

bool isOnScreen(const Canvas& canvas, const Transform& transform, Size size) {
    return transform.bounds(Rect::of(size)).intersects(canvas.clip().toRect());
}

void stampLine(Canvas& canvas, const std::shared_ptr<Texture>& line, Point topLeft, Paint paint) {
    const float offset = std::max(1.0f, std::round(line->size().height / 32));
    canvas.stamp(line, topLeft + Point{offset, offset}, {kBlack, paint.opacity * kShadowOpacity / kOpaque});
    canvas.stamp(line, topLeft, paint);
}

void stampRimmedLine(Canvas& canvas, const std::shared_ptr<Texture>& line, Point topLeft, Paint paint) {
    const float rim = std::max(1.0f, std::round(line->size().height / 16));
    for (float x : {-rim, 0.0f, rim}) {
        for (float y : {-rim, 0.0f, rim}) canvas.stamp(line, topLeft + Point{x, y}, {kBlack, paint.opacity});
    }
    canvas.stamp(line, topLeft, paint);
}

}  // namespace

Ref<Text> Text::create(const std::string& text, float fontSize, Color color) {
    return create(text, Font::kDefaultFile, fontSize, color);
}

Ref<Text> Text::create(const std::string& text, const std::string& fontFile, float fontSize, Color color) {
    return std::make_shared<Text>(text, Font::outline(fontFile, fontSize), color);
}

Ref<Text> Text::bitmap(const std::string& text, const std::string& fontFile, Color color) {
    return std::make_shared<Text>(text, Font::bitmap(fontFile), color);
}

// The font has to be in place before setText, which measures with it.
Text::Text(const std::string& text, std::shared_ptr<Font> font, Color color) : font_(std::move(font)) {
    setColor(color);
    setText(text);
}

void Text::setText(const std::string& text) {
    text_ = text;
    naturalWidth_ = font_->width(text_);
    // Without a maximum the width is the natural one. With a maximum of 150, a line of 200 gets a
    // size of 150 and one of 100 keeps 100.
    setSize({std::min(naturalWidth_, maxWidth_.value_or(naturalWidth_)), font_->lineHeight()});
}

void Text::setMaxWidth(float width) {
    maxWidth_ = width;
    // Measures again, so the limit takes effect on the text already set.
    setText(text_);
}

void Text::draw(Canvas& canvas, const Transform& transform, Paint paint) {
    // An empty width has to stop here, because it is a divisor below.
    if (naturalWidth_ <= 0 || !isOnScreen(canvas, transform, size())) return;
    const Point density = pixelsPerUnit(transform);
    // Condensing happens in the rendering: a natural width of 200 in a size of 150 at 2 pixels per
    // unit is rendered at 1.5 across and 2 down.
    if (const auto line = font_->render(text_, {density.x * size().width / naturalWidth_, density.y})) {
        const auto stamp = rimmed_ ? stampRimmedLine : stampLine;
        stamp(canvas, line, transform(size().center()) - line->size().center(), paint);
    }
}

Ref<RichText> RichText::create(Size size, const std::string& text, float fontSize, Color color) {
    auto richText = std::make_shared<RichText>();
    // The size comes before the text, because setText wraps to the current width.
    richText->setSize(size);
    richText->setColor(color);
    richText->setText(text, fontSize);
    return richText;
}

void RichText::setText(const std::string& text, float fontSize) {
    text_ = text;
    font_ = Font::outline(Font::kDefaultFile, fontSize);
    // Lines are wrapped here and nowhere else in this class, so a new width takes effect with the
    // next setText.
    lines_ = font_->wrap(text_, size().width);
}

float RichText::textHeight() const {
    return font_->lineHeight() * static_cast<float>(lines_.size());
}

void RichText::draw(Canvas& canvas, const Transform& transform, Paint paint) {
    // This is the upper edge of the first line, measured upwards. Centred text 60 high in a box of
    // 100 starts at 80 and leaves 20 above and below; text 140 high starts at 120 and sticks out
    // by 20 at both ends.
    float top = centered_ ? (size().height + textHeight()) / 2 : size().height;
    for (const std::string& text : lines_) {
        if (const auto line = font_->render(text, pixelsPerUnit(transform)))
            stampLine(canvas, line, transform({0, top}), paint);
        // The step is taken even when nothing was rendered, so such a line keeps its height.
        top -= font_->lineHeight();
    }
}

}  // namespace engine
