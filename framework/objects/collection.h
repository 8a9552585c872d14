// The container interface: counted references to ZcObject items, walked through opaque positions.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"

// Opaque position owned by a container (a slot, a node, a leaf entry); null means none. Valid until the
// container changes.
using ZcPosition = struct ZcPositionOpaque*;

class ZcCollection : public ZcObject {
    ZC_DECLARE_CLASS(ZcCollection)

  public:
    [[nodiscard]] int32_t GetCount() const { return count_; }

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;

    // Slots 17-34. Adding takes a reference; removing one item hands the container's reference to *out
    // (released here when out is null); emptying releases every item.
    [[nodiscard]] virtual int32_t Add(ZcObject* object, ZcPosition* pos) = 0;
    [[nodiscard]] virtual int32_t AddAll(ZcCollection* other);
    virtual void Compact();
    [[nodiscard]] virtual int32_t ComparePositions(ZcPosition a, ZcPosition b) const;
    virtual ZcPosition FindItem(const ZcObject* object) const;
    virtual ZcPosition Find(const ZcObject* object) const;
    virtual ZcObject* GetAt(ZcPosition pos) const = 0;
    virtual ZcObject* GetHead(ZcPosition* pos) const = 0;
    virtual ZcObject* GetTail(ZcPosition* pos) const = 0;
    virtual ZcObject* GetNext(ZcPosition* pos) const = 0;
    virtual ZcObject* GetPrev(ZcPosition* pos) const = 0;
    [[nodiscard]] virtual int32_t Contains(const ZcObject* object) const;
    [[nodiscard]] virtual int32_t CountOf(const ZcObject* object) const;
    [[nodiscard]] virtual int32_t Remove(ZcObject* object, ZcObject** out) = 0;
    virtual void RemoveAll() = 0;
    [[nodiscard]] virtual int32_t RemoveAt(ZcPosition pos, ZcObject** out) = 0;
    [[nodiscard]] virtual int32_t RemoveAllOf(ZcCollection* other);
    [[nodiscard]] virtual int32_t RemoveEqual(const ZcObject* object, ZcObject** out);

  protected:
    // Gives a removed item to the caller, or drops it when the caller did not ask for it.
    static void HandOut(ZcObject* item, ZcObject** out) {
        if (out)
            *out = item;
        else if (item)
            item->Release();
    }

    // The body of a collection stored as its level and then its items as object references: empties this
    // collection, reads the level and adds each item read; an item Add refuses becomes the archive's error.
    int32_t ReadAddedItems(ZcArchive& ar);

    int32_t count_ = 0;
};
