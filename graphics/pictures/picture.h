// ZcPicture: the holder through which chart parts own a picture: the picture, its placement mode, its
// name and whether its data belong to the chart (embedded) or come from the named file (linked).
// Holders exported to the host are kept in the global picture list under their names.
#pragma once

#include <cstdint>

#include "framework/objects/collection.h"
#include "framework/objects/object.h"
#include "support/constants.h"
#include "zcchart/zc_records_fill.h"

class ZcList;
class ZcPict;
class ZcString;

inline constexpr int32_t kZcEmbeddedPictureNameId = 6005;

class ZcPicture : public ZcObject {
    ZC_DECLARE_CLASS(ZcPicture)

  public:
    ZcPicture() = default;
    ~ZcPicture() override;
    ZcPicture(const ZcPicture&) = delete;
    ZcPicture& operator=(const ZcPicture&) = delete;

    // The picture and the name are shared (new references taken before the old ones are released).
    void SetPict(ZcString* name, int32_t embedded, ZcPict* pict);
    [[nodiscard]] int32_t CopyFrom(const ZcPicture& other);
    ZcPict* GetPict() const { return pict_; }
    ZcString* GetName() const { return name_; }
    [[nodiscard]] int32_t GetEmbedded() const { return embedded_; }
    void SetOption(int32_t option) { option_ = option; }

    // Registers the picture in the list when it is not there yet and fills the record from that entry.
    [[nodiscard]] int32_t GetExported(ZcChPicture* out);
    // Shares the picture the record names; 1102 (the holder unchanged) when the list has no such name.
    // Writes the record's kind.
    [[nodiscard]] int32_t SetExported(ZcChPicture& in);

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;

    [[nodiscard]] virtual int32_t CompareContents(const ZcPicture* other) const;  // 17: always -1
    [[nodiscard]] virtual int32_t GetOption() const;                              // 18
    [[nodiscard]] virtual int32_t GetKind() const;                                // 19: 3, 4, or 0 when empty

    // The picture list (plain functions over the one global list).
    [[nodiscard]] static int32_t AddToList(ZcPicture* holder);
    static ZcPicture* FindEntry(const char* name, ZcPosition* pos);
    static ZcPicture* FindByPict(const ZcPict* pict, ZcPosition* pos);
    static ZcPicture* FindByName(ZcChPicture& record);
    [[nodiscard]] static int32_t ReleaseByName(ZcChPicture& record);
    static ZcString* MakeEmbeddedName();

  private:
    int32_t option_ = 1;     // ZcPictPlacement: fit inside
    int32_t embedded_ = -1;  // 0: linked to the file the name gives
    ZcString* name_ = nullptr;
    ZcPict* pict_ = nullptr;
};

// The record's name as text: the host's field need not be terminated.
void ZcPictureRecordName(const ZcChPicture& record, char (&name)[ZC_CH_PICTURE_NAME_SIZE + 1]);

// The global list of registered holders, made on first use and emptied at exit.
ZcList& ZcPictureList();

// A file name stored in a chart, as a path to open here: backslashes become slashes and a drive letter
// is dropped. False when it names nothing that may be read as a picture file (not a regular file).
bool ZcLocalPicturePath(const char* stored, char* out, uint32_t outSize);
