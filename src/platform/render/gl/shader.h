#pragma once

#include <memory>
#include <string>

#include <QOpenGLShaderProgram>

namespace velmo {

/// Compiles GLSL that has no version line for the current context, be it OpenGL 3.3 or OpenGL ES 3.0. A failure is
/// logged and gives a program that draws nothing.
std::unique_ptr<QOpenGLShaderProgram> CompileShader(const std::string& vertex, const std::string& fragment);

} // namespace velmo
