/*
 * Builds the settings panel, with three sliders and a row of four check boxes wired to the
 * functions in settings. Each control reads its setting once, when the panel is opened, and from
 * then on writes every change straight through, so there is nothing to confirm or cancel. Sliders
 * work in whole percent and are converted on the way in and out.
 */
#include <algorithm>

#include "effects/settings.h"
#include "effects/stage_map.h"
#include "effects/style.h"
#include "engine/ui/controls.h"

namespace GameEffect {

using namespace engine;

namespace {

/// The scale at the slider's first percent. Each further one adds a hundredth.
constexpr int kBaseMapScale = 2;

struct Switch {
    const char* name;  ///< also that of its picture
    float x;
    float pictureScale;
    bool (*isOn)();
    void (*set)(bool on);
};

bool isChinese() {
    return !settings::isEnglish();
}

void languageBoxCallback(bool chinese) {
    // The box is ticked for Chinese while the setting stores English, so the value is turned round
    // here and in isChinese.
    settings::setEnglish(!chinese);
}

// clang-format off
constexpr Switch kSwitches[] = {
    {"dialog",      32, 1,     settings::playDialog, settings::setPlayDialog},
    {"showBattle", 160, 1.6f,  settings::playBattle, settings::setPlayBattle},
    {"ch",         288, 1.7f,  isChinese,            languageBoxCallback},
    {"vibrate",    416, 0.78f, settings::vibrate,    settings::setVibrate},
};
// clang-format on

int toPercent(float fraction) {
    // Cuts off what is left of a percent: 0.755 gives 75.
    return static_cast<int>(fraction * 100);
}

float toFraction(int percent) {
    return static_cast<float>(percent) / 100;
}

void addSlider(Node& panel, const std::string& name, float y, int percent, std::function<void(int)> onChange) {
    panel.add(ImageView::fromFrame(name + ".png"), {.at = Point{48, y}});
    Slider* slider = panel.add(Slider::create({250, 19}, {kSliderTrack, kSliderFill, "sliderThumb.png"}),
                               {.name = name, .at = Point{221, y}});
    // A value outside the slider's range is only shown at its nearest end: a volume of 0 appears
    // as 1 percent but stays stored as 0 until the slider is moved.
    slider->setPercent(std::clamp(percent, 1, 100));
    // Set after the percent, so that placing the thumb cannot write the clamped value back to the
    // store.
    slider->setChangeHandler(std::move(onChange));
}

void addSwitch(Node& panel, const Switch& row) {
    constexpr float kY = 336;
    const CheckBox::Look look{"check_box_normal.png", "check_box_normal_press.png", "check_box_active.png",
                              "check_box_normal_disable.png", "check_box_active_disable.png"};
    panel.add(ImageView::fromFrame(std::string(row.name) + ".png"),
              {.at = Point{row.x, kY}, .scale = row.pictureScale});
    CheckBox* box = panel.add(CheckBox::create(look), {.name = row.name, .at = Point{row.x + 64, kY}, .scale = 1.6f});
    box->setChecked(row.isOn());
    box->setChangeHandler(row.set);
}

void musicSliderCallback(int percent) {
    settings::setMusicVolume(toFraction(percent));
}

void soundSliderCallback(int percent) {
    settings::setSoundVolume(toFraction(percent));
}

void mapScaleSliderCallback(const Node& layer, int percent) {
    // Percent 1 gives 2.00, 51 gives 2.50 and 100 gives 2.99.
    const float scale = kBaseMapScale + toFraction(percent - 1);
    settings::setMapScale(scale);
    // Without a map the scale is only stored.
    if (TileMap* map = getMap(layer)) map->setScale(scale);
}

}  // namespace

void showConfigration(Node& layer, Point at) {
    // Replaces an open panel instead of stacking a second one under the same name, and so reads
    // all settings afresh.
    layer.removeChild(kSettingsPanelName);
    Node& panel = *layer.add(Layout::create({512, 384}, kPanelSkin), {.name = kSettingsPanelName, .at = at, .z = 10});
    addSlider(panel, "music", 48, toPercent(settings::musicVolume()), musicSliderCallback);
    addSlider(panel, "sound", 144, toPercent(settings::soundVolume()), soundSliderCallback);
    // The reverse of mapScaleSliderCallback: a scale of 2.5 gives 250 - 200 + 1 = 51.
    addSlider(panel, "scale", 240, toPercent(settings::mapScale()) - toPercent(kBaseMapScale) + 1,
              [&layer](int percent) { mapScaleSliderCallback(layer, percent); });
    for (const Switch& row : kSwitches) addSwitch(panel, row);
}

}  // namespace GameEffect
