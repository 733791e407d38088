#pragma once

#include "platform/scene/component.h"

#include <string>

namespace velmo {

/// A text on the screen. It is always shown as it stands, never read as markup.
class Label : public Component {
public:
    std::string text;
};

} // namespace velmo
