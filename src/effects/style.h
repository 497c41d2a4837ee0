#pragma once

#include "engine/ui/text.h"

/// The look that all panels share.
namespace GameEffect {

inline constexpr engine::Color kTextColor{255, 208, 117};
inline constexpr engine::Color kHpColor{110, 251, 47};
inline constexpr engine::Color kMpColor{39, 169, 255};
inline constexpr engine::Color kMoveColor{255, 242, 197};
inline constexpr engine::Color kDisabledColor{166, 166, 166};
inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kOrange{255, 127, 0};
inline constexpr engine::Color kYellow{255, 255, 0};
inline constexpr engine::Color kGreen{0, 255, 0};

/// Bitmap fonts. The outline font of the figures is `GameLogic::fontName`.
inline constexpr const char* kBannerFont = "fonts/futura-48.fnt";
inline constexpr const char* kCounterFont = "fonts/konqa32.fnt";
inline constexpr const char* kPromptFont = "fonts/helvetica-32.fnt";

// clang-format off
inline constexpr engine::Skin kWindowSkin      {"frame.png",         {60, 60, 2, 2}};
inline constexpr engine::Skin kHighlightSkin   {"frame2.png",        {37, 37, 2, 2}};
inline constexpr engine::Skin kPanelSkin       {"frame4.png",        {13, 13, 2, 2}};
inline constexpr engine::Skin kButtonSkin      {"frame11.png",       {23, 23, 2, 2}};
inline constexpr engine::Skin kSelectedTabSkin {"tab.png",           {16, 23, 2, 2}};
inline constexpr engine::Skin kTabSkin         {"tab2.png",          {16, 23, 2, 2}};
inline constexpr engine::Skin kPlaqueSkin      {"board9335blue.png", {46, 17, 1, 1}};
inline constexpr engine::Skin kBackdropSkin    {"bg.png",            { 1,  1, 1, 1}};
// clang-format on

inline constexpr const char* kSliderTrack = "sliderTrack2.png";
inline constexpr const char* kSliderFill = "slider_bar_active_9patch.png";

/// Makes the label start at its x: `panel.add(leftAligned(Text::create("LV1", 24)), {.at = Point{2, 12}})`.
engine::Ref<engine::Text> leftAligned(engine::Ref<engine::Text> label);
/// Makes the label end at its x.
engine::Ref<engine::Text> rightAligned(engine::Ref<engine::Text> label);
/// Condenses the label if it is wider than that before scaling.
engine::Ref<engine::Text> fitted(engine::Ref<engine::Text> label, float width);
/// Keeps the label readable where it stands on the map, with no panel behind it.
engine::Ref<engine::Text> rimmed(engine::Ref<engine::Text> label);
/// Sets the text in that size, or in the largest smaller one at which all its lines fit the height.
void setTextToFit(engine::RichText& block, const std::string& text, float fontSize, float height);

}  // namespace GameEffect
