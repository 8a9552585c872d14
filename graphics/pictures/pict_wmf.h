// A metafile picture: a 16-bit metafile with its mapping mode, extents and optional placeable header,
// read from and written to ".wmf" files.
#pragma once

#include "graphics/pictures/pict.h"
#include "zcwin/kernel.h"
#include "zcwin/metafile.h"

// The 22-byte header that starts a ".wmf" file placed in a frame.
constexpr uint32_t ZcPlaceableKey = 0x9AC6CDD7u;
constexpr uint32_t ZcPlaceableSize = 22;

// A metafile made from the bits in a global block (null when they are damaged or no memory is left).
HMETAFILE ZcMetafileFromGlobal(HGLOBAL bits);

class ZcPictWMF : public ZcPict {
    ZC_DECLARE_CLASS(ZcPictWMF)

  public:
    ZcPictWMF() = default;
    // Takes ownership of the metafile; mapping mode 7, extents and placeable header from the rectangle.
    ZcPictWMF(HMETAFILE metafile, const ZcRect& frame);
    ~ZcPictWMF() override;

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    ZcObject* Clone() const override;

    [[nodiscard]] int32_t ImportFile(const char* path) override;
    // Flag value 1 leaves the placeable header out of the file.
    [[nodiscard]] int32_t ExportFile(const char* path, int32_t kind, int32_t flags) override;
    void* GetData() override { return &pict_; }
    ZcPoint GetDeviceSize(const ZcPoint& resolution) const override;
    ZcPoint GetSize() const override;
    [[nodiscard]] int32_t GetKind() const override { return ZcPictKindMetafile; }
    HANDLE DetachData() override;
    [[nodiscard]] int32_t CompareContents(const ZcPict* other) const override { return 0; }

    [[nodiscard]] int32_t SetFromPict(const METAFILEPICT* pict);
    // The METAFILEPICT in the block (which must hold all 16 bytes: 1107 otherwise).
    [[nodiscard]] int32_t SetFromGlobal(HGLOBAL pict);
    [[nodiscard]] int32_t CopyFrom(const ZcPictWMF& other);
    void Clear();
    // 1107 when playback stopped at a damaged record (what played before it stays drawn).
    [[nodiscard]] int32_t Draw(HDC dc, const ZcPoint& resolution, int32_t mode, const ZcRect& target);
    void MakePlaceableHeader(const ZcRect& frame);

    // The metafile's bits in a new movable block (the caller frees it); 1100 without a metafile or memory.
    [[nodiscard]] int32_t GetBits(HGLOBAL& bits) const;

    const METAFILEPICT& Pict() const { return pict_; }
    const uint8_t* PlaceableHeader() const { return placeable_; }
    [[nodiscard]] int32_t HeaderFlag() const { return headerFlag_; }

  private:
    HMETAFILE Metafile() const { return static_cast<HMETAFILE>(ZcWinHandleFromValue(pict_.hMF)); }
    [[nodiscard]] int32_t ReadPlaceable(ZcStream& stream, bool strict);
    // fit: the bits of a file, whose header may count more bytes than it holds.
    [[nodiscard]] int32_t ReadBits(ZcStream& stream, uint64_t bytes, bool fit);
    [[nodiscard]] int32_t WriteBits(ZcStream& stream) const;
    bool PlayCopy(HDC dc, const POINT& origin, const ZcPoint& at, const ZcPoint& size);

    METAFILEPICT pict_{MM_ANISOTROPIC, 0, 0, 0};
    uint8_t placeable_[ZcPlaceableSize] = {};
    int32_t headerFlag_ = 0;
};
