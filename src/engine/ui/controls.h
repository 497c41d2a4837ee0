#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// A bar filled to a percentage, which the finger sets.
class Slider : public Widget {
public:
    /// Frame names. Track and fill stretch by their middle third; the thumb may be left out.
    struct Look {
        std::string track;
        std::string fill;
        std::string thumb;
    };

    static Ref<Slider> create(Size size, const Look& look);

    Slider(Size size, const Look& look);

    int percent() const { return percent_; }
    /// 0 to 100. It does not call the handler.
    void setPercent(int percent);
    void setChangeHandler(std::function<void(int percent)> handler) { handler_ = std::move(handler); }

protected:
    void draw(Canvas& canvas, const Transform& transform, Paint paint) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    float fillWidth() const { return size().width * static_cast<float>(percent_) / 100; }
    Rect thumbBox() const;

    SpriteFrame track_;
    SpriteFrame fill_;
    SpriteFrame thumb_;
    int percent_ = 0;
    std::function<void(int)> handler_;
};

class CheckBox : public Widget {
public:
    /// Frame names.
    struct Look {
        std::string box;
        std::string pressedBox;
        std::string mark;
        std::string disabledBox;
        std::string disabledMark;
    };

    static Ref<CheckBox> create(const Look& look);

    explicit CheckBox(const Look& look);

    bool isChecked() const { return checked_; }
    /// It does not call the handler.
    void setChecked(bool checked) { checked_ = checked; }
    void setChangeHandler(std::function<void(bool checked)> handler) { handler_ = std::move(handler); }

protected:
    void draw(Canvas& canvas, const Transform& transform, Paint paint) override;
    void onTouchEnded(const Touch& touch) override;

private:
    Look look_;
    bool checked_ = false;
    std::function<void(bool)> handler_;
};

}  // namespace engine
