/*
 * Gives a program without a window an OpenGL context of its own and reads back what is drawn in
 * it. The constructor starts Qt if need be, makes a surface and a context, and only then the
 * renderer, which needs that context current. Each `Draw` makes the context current again, draws
 * the shot and copies the drawn part into a picture.
 */
#include "platform/render/gl/offscreen_renderer.h"

#include "platform/render/gl/gl_renderer.h"

#include <optional>
#include <stdexcept>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace velmo {

namespace {

std::unique_ptr<QGuiApplication> StartQt()
{
    // Qt allows one application object at a time. Null means that somebody else owns it, so ours
    // must neither replace nor end it.
    if (QGuiApplication::instance())
        return nullptr;
    // Qt reads these variables while the application is constructed, so they are set before that.
    // Either display variable being set leaves the choice of platform to Qt.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // Mesa draws without a display too, through Qt's platform for bare devices with every device left out.
        qputenv("QT_QPA_PLATFORM", "eglfs");
        qputenv("QT_QPA_EGLFS_INTEGRATION", "none");
        qputenv("QT_QPA_EGLFS_FB", "/dev/null");
        qputenv("QT_QPA_EGLFS_DISABLE_INPUT", "1");
        qputenv("EGL_PLATFORM", "surfaceless");
    }
    // `QGuiApplication` keeps references to the count and the arguments, so they must outlive it;
    // hence the statics.
    static char name[] = "velmo";
    static char* arguments[]{name, nullptr};
    static int count = 1;
    return std::make_unique<QGuiApplication>(count, arguments);
}

} // namespace

// The order of the members matters. The application comes first because the surface and the
// context need it, and destruction runs backwards: renderer, context, surface, application.
struct OffscreenRenderer::Context {
    std::unique_ptr<QGuiApplication> application = StartQt();
    QOffscreenSurface surface;
    QOpenGLContext gl;
    // Optional, because it can be built only once the context is current, which is after this
    // struct has been constructed.
    std::optional<GlRenderer> renderer;
};

OffscreenRenderer::OffscreenRenderer()
    : context_(std::make_unique<Context>())
{
    context_->surface.create();
    if (!context_->gl.create() || !context_->gl.makeCurrent(&context_->surface))
        throw std::runtime_error("OpenGL is not available; run this on a display, or under scripts/with-display");
    context_->renderer.emplace();
}

OffscreenRenderer::~OffscreenRenderer()
{
    // The members go after this body has run, and the renderer's OpenGL objects can be freed only
    // while their context is current.
    context_->gl.makeCurrent(&context_->surface);
}

Picture OffscreenRenderer::Draw(const Shot& shot, int width, int height)
{
    // The caller may have made another context current since the last call.
    context_->gl.makeCurrent(&context_->surface);
    return context_->renderer->ReadPixels(context_->renderer->Draw(shot, {width, height}));
}

} // namespace velmo
