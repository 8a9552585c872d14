// A bitmap picture: a packed DIB in movable global memory, read from and written to ".bmp" files.
#pragma once

#include "graphics/pictures/pict.h"
#include "zcwin/dib.h"
#include "zcwin/kernel.h"

class ZcPictBMP : public ZcPict {
    ZC_DECLARE_CLASS(ZcPictBMP)

  public:
    ZcPictBMP() = default;
    // Takes ownership of a packed DIB.
    explicit ZcPictBMP(HGLOBAL dib);
    ~ZcPictBMP() override;

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    ZcObject* Clone() const override;

    [[nodiscard]] int32_t ImportFile(const char* path) override;
    [[nodiscard]] int32_t ExportFile(const char* path, int32_t kind, int32_t flags) override;
    void* GetData() override { return dib_; }
    ZcPoint GetDeviceSize(const ZcPoint& resolution) const override;
    // Rows stored top-down (a negative biHeight) still make a picture of positive height.
    ZcPoint GetSize() const override {
        return {info_.biWidth, info_.biHeight < 0 ? -info_.biHeight : info_.biHeight};
    }
    [[nodiscard]] int32_t GetKind() const override { return ZcPictKindBitmap; }
    HANDLE DetachData() override;
    [[nodiscard]] int32_t CompareContents(const ZcPict* other) const override { return 0; }

    // A copy of the packed DIB in the block (null or empty: the picture stays empty). 1107 for a block
    // that holds no valid DIB, 1100 when no memory can be had.
    [[nodiscard]] int32_t SetFromGlobal(HGLOBAL dib);
    [[nodiscard]] int32_t CopyFrom(const ZcPictBMP& other);
    void Clear();
    [[nodiscard]] int32_t Draw(HDC dc, const ZcPoint& resolution, int32_t mode, const ZcRect& target);

    // The bytes of a ".bmp" file. file_size 0 (stored forms) takes the size from the file header.
    [[nodiscard]] int32_t ReadStream(ZcStream& stream, int64_t file_size);
    [[nodiscard]] int32_t WriteStream(ZcStream& stream);
    // Header copies from the DIB: the info header, and a file header whose bits offset is where the bits
    // follow the header, masks and colour table.
    void UpdateHeaders();

    const BITMAPFILEHEADER& FileHeader() const { return file_; }
    const BITMAPINFOHEADER& InfoHeader() const { return info_; }

  private:
    HPALETTE CreatePalette(const uint8_t* dib) const;
    [[nodiscard]] int32_t Blit(HDC dc, const uint8_t* dib, const ZcPoint& at, const ZcPoint& size);

    BITMAPFILEHEADER file_{};
    BITMAPINFOHEADER info_{};
    HGLOBAL dib_ = nullptr;
    void* lock_ = nullptr;
};
