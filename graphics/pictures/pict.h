// Pictures: a bitmap or a metafile drawn into a rectangle of a device context under a placement mode.
// ZcPict is the abstract base; ZcPictBMP (graphics/pictures/pict_bmp.h) and ZcPictWMF
// (graphics/pictures/pict_wmf.h) are the two kinds.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/objects/object.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/rect.h"
#include "zcchart/zc_status.h"

class ZcFileStream;
class ZcStream;

enum ZcPictKind : int32_t {
    ZcPictKindBitmap = 3,
    ZcPictKindMetafile = 4,
};

// The picture holder's option word: how a picture fills its target rectangle.
enum ZcPictPlacement : int32_t {
    ZcPlaceNatural = 0,  // natural size, centred
    ZcPlaceFit = 1,      // inside, aspect kept, centred
    ZcPlaceStretch = 2,  // the whole rectangle
    ZcPlaceTile = 3,     // tiles from the first corner
    ZcPlaceCover = 4,    // aspect kept, covering the rectangle (clipped)
    ZcPlaceAcross = 5,   // copies side by side along x, full height
    ZcPlaceStacked = 6,  // copies stacked along y from the second corner, full width
};

class ZcPict : public ZcObject {
    ZC_DECLARE_CLASS(ZcPict)

  public:
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    // Pictures of the same class are equal exactly when CompareContents answers 0.
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;

    [[nodiscard]] virtual int32_t ImportFile(const char* path) = 0;                               // 17
    [[nodiscard]] virtual int32_t ExportFile(const char* path, int32_t kind, int32_t flags) = 0;  // 18
    virtual void* GetData() = 0;                                                                  // 19
    virtual ZcPoint GetDeviceSize(const ZcPoint& resolution) const = 0;                           // 20
    virtual ZcPoint GetSize() const = 0;                                                          // 21
    [[nodiscard]] virtual int32_t GetKind() const = 0;                                            // 22
    virtual float WidthForHeight(float height) const;                                             // 23
    virtual float HeightForWidth(float width) const;                                              // 24
    virtual HANDLE DetachData() = 0;                                                              // 25
    [[nodiscard]] virtual int32_t CompareContents(const ZcPict* other) const = 0;                 // 26

    // The rectangle of the single-copy modes (target corners inclusive). A picture of zero width or
    // height has no shape to keep: the target itself.
    void PlaceIn(ZcRect& out, const ZcPoint& resolution, int32_t mode, const ZcRect& target) const;

  protected:
    // What a picture file that did not open answers: ZC_E_CANNOTOPEN as it stands, anything else ZC_E_FILE.
    [[nodiscard]] static int32_t FileOpenError(int32_t status) {
        return status == ZC_E_CANNOTOPEN ? status : ZC_E_FILE;
    }
    // Writes a new picture file through write(): discarded when write fails, else committed.
    [[nodiscard]] static int32_t ExportThrough(const char* path,
                                               const std::function<int32_t(ZcFileStream&)>& write);
};

// Transfers between a stream and memory go in pieces of at most 16384 bytes, asking the stream's status
// before each piece, and answer the first non-zero status.
// A new moveable block of offset + bytes bytes whose last `bytes` come from the stream (the first
// `offset` are the caller's to fill). A stream that can tell what is left must hold the bytes (the caller
// checked); one that cannot (a host function) fills a block that grows only as bytes arrive, so a stored
// count beyond the data costs no more than the data. On failure the first non-zero status, block null.
[[nodiscard]] int32_t ZcReadBlock(ZcStream& stream, uint64_t bytes, uint32_t offset, HGLOBAL& block);
[[nodiscard]] int32_t ZcWritePieces(ZcStream& stream, const uint8_t* from, uint64_t bytes);
