#pragma once

#include "platform/view/scene_view.h"

#include <QQuickWindow>

namespace velmo {

/// Copies a window's keys, mouse and first finger into a world's input, on their way to the controls.
class InputReader : public QObject {
public:
    InputReader(QQuickWindow& window, SceneView& scene);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Tells whether the controls must not see the key.
    bool ReadKey(const QKeyEvent& event);
    void ReadPointer(const QPointerEvent& event);

    QQuickWindow& window_;
    SceneView& scene_;
    Input& input_;
    std::optional<int> firstPoint_;
};

} // namespace velmo
