#pragma once

#include "platform/base/vector.h"

#include <bitset>
#include <utility>
#include <vector>

namespace velmo {

/// Keys by their place on the keyboard. `Shift` is either one, `Enter` is Return or the keypad's.
enum class Key { Space, Tab, Shift, Enter, Digit1, Digit2, Digit3, Digit4, Digit5, Count };

/// One step of the first finger, or of the mouse while its button is down.
struct Touch {
    enum class Phase { Began, Moved, Ended };

    Phase phase = Phase::Began;
    /// In screen units from the top left corner.
    Vector2 position;
};

/// What the user did since the last frame. A key counts as held until the end of the frame after its release, so
/// a tap shorter than a frame is not lost.
class Input {
public:
    bool IsHeld(Key key) const { return held_[Bit(key)]; }
    bool WentDown(Key key) const { return wentDown_[Bit(key)]; }
    /// In the order in which they happened.
    const std::vector<Touch>& Touches() const { return touches_; }

    /// Keeps Tab from moving the window's focus until the next frame, because the caller moves it instead.
    void CaptureTab() { tabCapturedNext_ = true; }
    bool IsTabCaptured() const { return tabCaptured_; }

    void Press(Key key)
    {
        down_.set(Bit(key));
        held_.set(Bit(key));
        wentDown_.set(Bit(key));
    }

    void Release(Key key) { down_.reset(Bit(key)); }
    void ReleaseAll() { down_.reset(); }
    void AddTouch(Touch touch) { touches_.push_back(touch); }

    void EndFrame()
    {
        held_ = down_;
        wentDown_.reset();
        touches_.clear();
        tabCaptured_ = std::exchange(tabCapturedNext_, false);
    }

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    static std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

    Keys down_;
    Keys held_;
    Keys wentDown_;
    std::vector<Touch> touches_;
    bool tabCaptured_ = false;
    bool tabCapturedNext_ = false;
};

} // namespace velmo
