#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"

namespace GameEffect {

/// Children of a scene's layer.
inline constexpr const char* kQuestionName = "questionDialog";
inline constexpr const char* kDialogPanelName = "dialogPanel";
inline constexpr const char* kHintPanelName = "hintPanel";

inline constexpr engine::Size kQuestionSize{480, 76};

engine::Ref<engine::Layout> createFrame(engine::Size size);
/// A frame with a picture button in its middle. Both bear the name.
engine::Ref<engine::Layout> createEmbeddedButton(const std::string& name, const std::string& image, engine::Size size,
                                                 float scale, engine::TouchHandler handler);
/// A button with a word on it; the label is its child "text".
engine::Ref<engine::Button> createEmbeddedButton2(const std::string& label, engine::TouchHandler handler,
                                                  engine::Size size);
engine::Ref<engine::Button> createButton(const std::string& name, const std::string& image, float scale,
                                         engine::TouchHandler handler);
/// An arrow that bobs to say that there is more below.
engine::Ref<engine::Button> createMoreArrow();

/// Enables, or disables and greys, the button inside the parent's frame of that name.
void enableEmbeddedButton(const std::string& name, const engine::Node& parent, bool enabled);
/// The same for a button that is the parent's own child.
void toggleButton(const engine::Node& parent, const std::string& name, bool enabled);

/// Asks a question, in place of any that is open, and sets `uiBusy`. Its buttons are "dialogYes" and "dialogNo".
/// It stays until a handler closes it.
void createConfirmDialog(engine::Node& layer, engine::Point at, const std::string& question, engine::TouchHandler yes,
                         engine::TouchHandler no);
/// Says what cannot be done, on the question's panel, with one button: "dialogOk". It stays until its handler closes
/// it with `closeConfirmDialog`.
void createNotice(engine::Node& layer, engine::Point at, const std::string& notice, engine::TouchHandler ok);
/// Removes the question and clears `uiBusy`.
void closeConfirmDialog(engine::Node& layer);

/// The layer's speech panel, which is built, hidden, if there is none.
/// Its arrow stops all the panel's actions, hides it and clears `procBusy`.
engine::Node& getDialogPanel(engine::Node& layer);
/// Shows a line on the speech panel. An unknown portrait leaves the last one.
void showDialog(engine::Node& layer, const std::string& portrait, const std::string& speaker, const std::string& text);

/// Opens the help, with the stage's hint on top, or closes it when it is open.
void showHint(engine::Node& layer, const std::string& hint);

struct Tab {
    int tag = engine::kNoTag;
    engine::Ref<engine::Node> title;
    engine::Ref<engine::Node> page;
};
/// Up to three tabs along the top of the panel, the first selected.
/// The panel's user object is the selected tab, and a tab's user object is its page.
void createTabList(engine::Node& panel, const std::vector<Tab>& tabs);

void exitGame();

}  // namespace GameEffect
