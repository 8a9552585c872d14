// Face matching through fontconfig. Every answer is cached: a name or a logical font asks fontconfig
// once per process (the test hook that adds font files clears the caches), and the answers are kept in
// a file under the user's cache folder for the next process while fontconfig's files stay as they were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/fonts/font_answers.h"
#include "zcwin/font.h"

namespace pl::fonts {

// The family a face name stands for: the name itself when fontconfig knows it, or what fontconfig's
// configuration binds it to strongly (the metric-compatible substitutes of the standard faces). Empty
// when the name would only get a default fallback.
const std::string& ResolveFamily(const std::string& name);

// The members of a resolved family: scalable ones first, each style once (sfnt files preferred), in
// the order regular, italic, bold, bold italic (by weight, then italic).
const std::vector<FaceMember>& FamilyMembers(const std::string& family);

// Every family that has a scalable member, by name.
std::vector<std::string> ScalableFamilies();

// The scalable face that best matches a face name, weight and italic flag (fontconfig's fallback when the
// name is unknown). False when fontconfig has no scalable face at all.
bool MatchFace(const std::string& name, int32_t weight, bool italic, uint8_t pitch_and_family,
               FaceMember& out);

// The scalable faces that have a character, in fontconfig's fallback order for the family at that style
// (at most `limit` of them). Not cached: callers keep what they found.
std::vector<FaceMember> CharacterFaces(const std::string& family, int32_t weight, bool italic,
                                       uint32_t code_point, std::size_t limit);

}  // namespace pl::fonts
