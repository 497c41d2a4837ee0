#pragma once

#include "engine/platform/font.h"
#include "engine/ui/widget.h"

namespace engine {

/// One line of text, as large as its letters, in the node's colour.
class Text : public Widget {
public:
    static Ref<Text> create(const std::string& text, float fontSize, Color color = kWhite);
    static Ref<Text> create(const std::string& text, const std::string& fontFile, float fontSize, Color color = kWhite);
    /// In a bitmap font such as "fonts/konqa32.fnt".
    static Ref<Text> bitmap(const std::string& text, const std::string& fontFile, Color color = kWhite);

    Text(const std::string& text, std::shared_ptr<Font> font, Color color);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    /// A line that would be wider, before scaling, is condensed to this width.
    void setMaxWidth(float width);
    /// Draws a black rim round the letters instead of their shadow.
    void addRim() { rimmed_ = true; }

protected:
    void draw(Canvas& canvas, const Transform& transform, Paint paint) override;

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    float naturalWidth_ = 0;
    std::optional<float> maxWidth_;
    bool rimmed_ = false;
};

/// Text in the default font that wraps inside the size it is given, from the top left, in the node's colour.
class RichText : public Widget {
public:
    static Ref<RichText> create(Size size, const std::string& text, float fontSize, Color color = kWhite);

    const std::string& text() const { return text_; }
    void setText(const std::string& text, float fontSize);
    const std::vector<std::string>& lines() const { return lines_; }
    /// The height that all lines need.
    float textHeight() const;
    /// Puts the lines in the middle of the height instead of at its top.
    void centerVertically() { centered_ = true; }

protected:
    void draw(Canvas& canvas, const Transform& transform, Paint paint) override;

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    std::vector<std::string> lines_;
    bool centered_ = false;
};

}  // namespace engine
