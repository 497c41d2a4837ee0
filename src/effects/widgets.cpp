/*
 * Builds the buttons and tabs that panels share, and switches them on and off. Buttons are found
 * again by name, so the name given at creation must be the one passed when toggling. Tabs keep
 * their state in user objects: the panel points to the selected tab and each tab to its page, and
 * a tap follows these links to swap pages.
 */
#include "effects/widgets.h"

#include "effects/animations.h"
#include "effects/style.h"
#include "engine/scene/director.h"

namespace GameEffect {

using namespace engine;

namespace {

constexpr float kTabHeight = 48;
constexpr int kTabsInARow = 3;

void showTab(Layout& tab, bool selected) {
    tab.setBackground(selected ? kSelectedTabSkin : kTabSkin);
    // The tab's page must already be set as its user object, since it is used without a test.
    tab.userObject()->setVisible(selected);
}

void tabTouchCallback(Widget& sender) {
    Node& panel = *sender.parent();
    // The old tab is hidden before the new one is shown; in the other order, a tap on the selected
    // tab would hide its own page.
    if (auto* previous = dynamic_cast<Layout*>(panel.userObject())) showTab(*previous, false);
    showTab(dynamic_cast<Layout&>(sender), true);
    panel.setUserObject(&sender);
}

}  // namespace

Ref<Layout> createFrame(Size size) {
    return Layout::create(size, kButtonSkin);
}

Ref<Layout> createEmbeddedButton(const std::string& name, const std::string& image, Size size, float scale,
                                 TouchHandler handler) {
    Ref<Layout> frame = createFrame(size);
    frame->setName(name);
    frame->add(createButton(name, image, scale, std::move(handler)), {.at = size.center(), .z = 10});
    return frame;
}

Ref<Button> createEmbeddedButton2(const std::string& label, TouchHandler handler, Size size) {
    constexpr float kLabelScale = 0.88f;
    constexpr float kBorders = 16;
    Ref<Button> button = Button::sliced(kPanelSkin, size, std::move(handler));
    button->setZoomOnPress(true);
    // The limit applies before scaling, so it is divided by the scale: a button 104 wide leaves 88
    // for the label, which is 100 unscaled.
    button->add(fitted(Text::bitmap(label, kBannerFont), (size.width - kBorders) / kLabelScale),
                {.name = "text", .at = size.center(), .scale = kLabelScale, .z = 1});
    return button;
}

Ref<Button> createButton(const std::string& name, const std::string& image, float scale, TouchHandler handler) {
    Ref<Button> button = Button::create(image, std::move(handler));
    button->setName(name);
    button->setScale(scale);
    button->setZoomOnPress(true);
    return button;
}

Ref<Button> createMoreArrow() {
    Ref<Button> arrow = createButton("roleDown", "arrow3.png", 0.5f, {});
    arrow->setRotation(90);
    doScale(0.3f, *arrow, 0.4f, 0.5f);
    return arrow;
}

void enableEmbeddedButton(const std::string& name, const Node& parent, bool enabled) {
    // The frame and the button inside it share the name, so it is looked up twice.
    toggleButton(*parent.child(name), name, enabled);
}

void toggleButton(const Node& parent, const std::string& name, bool enabled) {
    Widget& button = *parent.child<Widget>(name);
    button.setEnabled(enabled);
    button.setColor(enabled ? kWhite : kDisabledColor);
}

void createTabList(Node& panel, const std::vector<Tab>& tabs) {
    const Size size{panel.size().width / kTabsInARow, kTabHeight};
    Point at{0, panel.size().height - kTabHeight};
    for (const Tab& entry : tabs) {
        Layout* tab = panel.add(Layout::create(size), {.tag = entry.tag, .at = at, .z = 1});
        tab->add(entry.title);
        // This link has to be made before `showTab` below, which shows or hides the page through
        // it.
        tab->setUserObject(panel.add(entry.page, {.z = 2}));
        tab->setTouchHandler(onTap(tabTouchCallback));

        // Compares addresses, which works only while the loop takes its entries by reference.
        const bool first = &entry == &tabs.front();
        showTab(*tab, first);
        if (first) panel.setUserObject(tab);
        at.x += size.width;
    }
}

void exitGame() {
    Director::getInstance().popAllScenes();
}

}  // namespace GameEffect
