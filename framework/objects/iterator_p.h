// Walks any container forwards or backwards; holds a counted reference to the container.
#pragma once

#include "framework/objects/collection.h"

class ZcIterator : public ZcObject {
    ZC_DECLARE_CLASS(ZcIterator)

  public:
    ZcIterator() = default;
    explicit ZcIterator(ZcCollection* collection);
    ZcIterator(const ZcIterator& other);
    ZcIterator& operator=(const ZcIterator&) = delete;
    ~ZcIterator() override;

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    // Not stored: the body is the ZcObject level only.
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;

    [[nodiscard]] virtual int32_t ComparePosition(const ZcIterator* other) const;  // 17

    // n steps (0 counts as 1; negative answers null without moving); after the end the position is
    // null again, so the next call starts over.
    ZcObject* Next(int32_t n = 1);
    ZcObject* Prev(int32_t n = 1);
    void SetCollection(ZcCollection* collection);

    ZcCollection* GetCollection() const { return collection_; }
    ZcPosition GetPosition() const { return position_; }
    ZcObject* GetCurrent() const { return current_; }

  private:
    ZcObject* Step(int32_t n, bool forward);

    ZcCollection* collection_ = nullptr;
    ZcPosition position_ = nullptr;
    ZcObject* current_ = nullptr;
};
