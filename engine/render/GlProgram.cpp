/*
 * Compiles a vertex and a fragment shader, links them into one program and caches uniform
 * locations by name. Build must succeed before Use or Uniform means anything, and each failing
 * stage deletes the GL objects it made and passes the driver's log back.
 */
#include "engine/render/GlProgram.h"

#include <vector>

namespace engine {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zeroed byte keeps the text terminated even when the driver reports a length of 0.
    std::vector<char> log(static_cast<size_t>(length) + 1);
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    error = ShaderLog(shader);
    glDeleteShader(shader);
    return 0;
}

} // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Deleting an attached shader only marks it; GL frees it once the program goes, so both the
    // success and failure paths are covered.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length) + 1);
    glGetProgramInfoLog(program_, length, nullptr, log.data());
    error = log.data();
    glDeleteProgram(program_);
    program_ = 0;
    return false;
}

GLint GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    // A location of -1 is cached too, so a missing uniform is asked for only once.
    return uniforms_[name] = glGetUniformLocation(program_, name);
}

} // namespace engine
