// A vector of item slots (empty slots are null); adding fills the lowest empty slot. At most 16383 slots.
#pragma once

#include "framework/objects/collection.h"
#include "support/constants.h"

class ZcArray : public ZcCollection {
    ZC_DECLARE_CLASS(ZcArray)

  public:
    ZcArray() = default;
    // slots_ is a raw pointer, so a member-wise copy would leave two arrays sharing one slot
    // vector. Copy takes its place and can report a failure through its status.
    ZcArray(const ZcArray&) = delete;
    ZcArray& operator=(const ZcArray&) = delete;
    ~ZcArray() override;

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t CloneMembers() override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }

    [[nodiscard]] int32_t Add(ZcObject* object, ZcPosition* pos) override;
    void Compact() override;
    [[nodiscard]] int32_t ComparePositions(ZcPosition a, ZcPosition b) const override;
    ZcObject* GetAt(ZcPosition pos) const override;
    ZcObject* GetHead(ZcPosition* pos) const override;
    ZcObject* GetTail(ZcPosition* pos) const override;
    ZcObject* GetNext(ZcPosition* pos) const override;
    ZcObject* GetPrev(ZcPosition* pos) const override;
    [[nodiscard]] int32_t Remove(ZcObject* object, ZcObject** out) override;
    void RemoveAll() override;
    [[nodiscard]] int32_t RemoveAt(ZcPosition pos, ZcObject** out) override;

    [[nodiscard]] virtual int32_t CompareContents(const ZcArray* other) const;                      // 35
    virtual ZcObject* GetAtIndexPos(int32_t index, ZcPosition* pos) const;                          // 36
    virtual ZcObject* GetAtIndex(int32_t index) const;                                              // 37
    [[nodiscard]] virtual int32_t RemoveAtIndex(int32_t index, ZcObject** out);                     // 38
    [[nodiscard]] virtual int32_t InsertAtIndex(int32_t index, ZcObject* object, ZcPosition* pos);  // 39
    [[nodiscard]] virtual int32_t InsertAllAtIndex(int32_t index, ZcCollection* collection);        // 40
    [[nodiscard]] virtual int32_t IndexOf(ZcPosition pos) const;                                    // 41
    [[nodiscard]] virtual int32_t SetAtIndex(int32_t index, ZcObject* object);                      // 42
    [[nodiscard]] virtual int32_t SetSize(int32_t size);                                            // 43
    // Counts slots, empty ones included, so it can exceed the number of items held.
    [[nodiscard]] virtual int32_t GetSize() const { return size_; }                                 // 44

    // Same size as the other, sharing its items.
    [[nodiscard]] int32_t Copy(const ZcArray& other);

  private:
    // A position is the slot index + 1, so that it never dangles when the slot vector moves.
    static ZcPosition ToPos(int32_t index) {
        // Slot 0 becomes 1 and slot 4 becomes 5, which keeps null free to mean no position;
        // subtracting 1 gives the index back. The range is not checked: -1 gives null, but size_
        // gives a position without a slot, so an index of unknown range belongs in PosOf.
        return reinterpret_cast<ZcPosition>(static_cast<intptr_t>(index) + 1);
    }
    // With three slots, indexes 0 to 2 give positions 1 to 3, while -1 and 3 give null. An empty
    // slot within the range still has a position, since the slot's content is not looked at.
    ZcPosition PosOf(int32_t index) const { return index >= 0 && index < size_ ? ToPos(index) : nullptr; }

    // Starts null with a size_ of 0. The two must change together, because size_ is the bound for
    // indexes into this vector.
    ZcObject** slots_ = nullptr;
    int32_t size_ = 0;
};
