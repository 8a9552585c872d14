// A dictionary: a B-tree of ZcAssociation items, ordered and searched by key.
#pragma once

#include "framework/objects/association_p.h"
#include "framework/objects/btree.h"

class ZcMap : public ZcBtree {
    ZC_DECLARE_CLASS(ZcMap)

  public:
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    // Only associations: a map answers values out of its items.
    [[nodiscard]] int32_t Add(ZcObject* object, ZcPosition* pos) override;

    using ZcBtree::CompareContents;
    [[nodiscard]] virtual int32_t CompareContents(const ZcMap* other) const;  // 39

    // 1102 when the key is present (nothing changes); 1100 without memory.
    [[nodiscard]] int32_t SetAt(ZcObject* key, ZcObject* value, ZcPosition* pos);
    // The value (no new reference), or null.
    ZcObject* Lookup(ZcObject* key) const;
    ZcPosition FindKey(ZcObject* key) const;
    // The removed association's reference goes to *out.
    [[nodiscard]] int32_t RemoveKey(ZcObject* key, ZcAssociation** out);
};
