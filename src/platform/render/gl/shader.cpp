/*
 * Builds a shader program from two sources, putting the same version header before each to suit
 * the kind of the current context.
 */
#include "platform/render/gl/shader.h"

#include "platform/scene/log.h"

#include <QOpenGLContext>

namespace velmo {

std::unique_ptr<QOpenGLShaderProgram> CompileShader(const std::string& vertex, const std::string& fragment)
{
    // The version must come before all other code. OpenGL ES also has no default float precision
    // in fragment shaders, so one is declared.
    const std::string version =
        QOpenGLContext::currentContext()->isOpenGLES() ? "#version 300 es\nprecision highp float;\n" : "#version 330\n";
    auto program = std::make_unique<QOpenGLShaderProgram>();
    // The first step that fails ends the chain, so the log tells of that step.
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, (version + vertex).c_str())
        || !program->addShaderFromSourceCode(QOpenGLShader::Fragment, (version + fragment).c_str()) || !program->link())
        log::Error("Avatars need OpenGL 3.3 or OpenGL ES 3.0: {}", program->log().toStdString());
    return program;
}

} // namespace velmo
