#pragma once

namespace velmo {

/// Asks the desktop to keep the screen on. Where no such service listens, nothing happens.
class ScreenSaver {
public:
    ScreenSaver() = default;
    ScreenSaver(const ScreenSaver&) = delete;
    ScreenSaver& operator=(const ScreenSaver&) = delete;
    ~ScreenSaver() { KeepAwake(false); }

    /// Does nothing unless the wish has changed.
    void KeepAwake(bool awake);

private:
    bool awake_ = false;
};

} // namespace velmo
