// The one way in to OpenGL ES 2, for the engine's own source files only.
#pragma once

#include <GLES2/gl2.h>

#include <GLES2/gl2ext.h>

namespace engine::gl {

/// Every program binds its vertex attributes to these places.
enum Attribute : GLuint { Position, TexCoord, VertexColor };

} // namespace engine::gl
