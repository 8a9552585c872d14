// Faces that draw the characters a face lacks: the first face in fontconfig's fallback order for the
// character at the face's family and style. What was found is kept per face, style and block of 256 code
// points, and a block's faces are tried before fontconfig is asked again.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/fonts/face.h"

namespace pl::fonts {

// Null when no other scalable face has the character.
std::shared_ptr<Face> FallbackFace(Face& face, int32_t weight, bool italic, uint32_t code_point);

// Forgets every fallback found (with the face caches, for tests).
void ClearFallbackFaces();

}  // namespace pl::fonts
