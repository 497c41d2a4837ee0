#pragma once

#include <filesystem>
#include <string>

#include "play/driver.h"

namespace play {

/// Draws each screen, turn and close-up once it has settled, and the opening and the ending every few seconds.
class Camera {
public:
    /// Every picture is saved in the folder, if there is one.
    explicit Camera(std::filesystem::path folder);

    void watch(const Driver& driver, float seconds);
    /// At once, whatever is on screen.
    void shoot(const std::string& subject);

private:
    std::filesystem::path folder_;
    std::string subject_;
    float countdown_ = 0;  ///< to the subject's next picture
    int shownTurn_ = 0;
    int pictures_ = 0;
};

}  // namespace play
