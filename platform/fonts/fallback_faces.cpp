#include <map>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "platform/fonts/fallback_faces_p.h"
#include "platform/fonts/font_match_p.h"
#include "platform/fonts/font_testhooks.h"
#include "zcwin/font.h"

namespace pl::fonts {
namespace {

// Fontconfig's order puts faces without the character far down; the first few that have it are enough.
constexpr std::size_t kCandidates = 4;

struct Block {
    std::vector<std::shared_ptr<Face>> faces;  // in the order they were found
    std::unordered_set<uint32_t> missing;      // characters no face has
};

using BlockKey = std::tuple<std::string, int32_t, bool, uint32_t>;

std::map<BlockKey, Block>& Blocks() {
    static std::map<BlockKey, Block> blocks;
    return blocks;
}

}  // namespace

std::shared_ptr<Face> FallbackFace(Face& face, int32_t weight, bool italic, uint32_t code_point) {
    Block& block = Blocks()[BlockKey{face.FullName(), weight, italic, code_point >> 8}];
    for (const std::shared_ptr<Face>& f : block.faces)
        if (f->GlyphIndex(code_point) != 0) return f;
    if (block.missing.count(code_point)) return nullptr;
    for (const FaceMember& m : CharacterFaces(face.Family(), weight, italic, code_point, kCandidates)) {
        std::shared_ptr<Face> f = Face::Get(m.file, m.index);
        if (!f || f.get() == &face || f->GlyphIndex(code_point) == 0) continue;
        block.faces.push_back(f);
        return f;
    }
    block.missing.insert(code_point);
    return nullptr;
}

void ClearFallbackFaces() {
    Blocks().clear();
}

namespace testing {

bool AnyFaceHas(uint32_t code_point) {
    return !CharacterFaces("sans-serif", FW_NORMAL, false, code_point, 1).empty();
}

}  // namespace testing

}  // namespace pl::fonts
