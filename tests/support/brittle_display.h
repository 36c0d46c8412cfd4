#pragma once

#include "support/virtual_display.h"

#include <thread>

/// A way to a virtual display that breaks off, as a dying X server does, the moment a program asks for a window to be
/// shown: the program is then halfway through opening it.
class BrittleDisplay {
public:
    explicit BrittleDisplay(const VirtualDisplay& behind);
    ~BrittleDisplay();
    BrittleDisplay(const BrittleDisplay&) = delete;
    BrittleDisplay& operator=(const BrittleDisplay&) = delete;

    /// A shell command that runs on this display.
    std::string on(const std::string& command) const;

private:
    std::string behind_;
    std::string number_;
    int listener_ = -1;
    std::jthread relay_;
};
