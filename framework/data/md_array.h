// ZcMdArray: an n-dimensional dense array of counted references addressed by index vectors (the last
// index varies fastest). ZcLmdArray also keeps an object per dimension and per index along each
// dimension, in step with the shape.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/data/matrix2.h"
#include "framework/data/slot_vector.h"
#include "framework/objects/array.h"
#include "framework/objects/collection.h"
#include "support/constants.h"

class ZcMdArray : public ZcCollection {
    ZC_DECLARE_CLASS(ZcMdArray)

  public:
    ZcMdArray() = default;
    ~ZcMdArray() override;
    ZcMdArray(const ZcMdArray&) = delete;
    ZcMdArray& operator=(const ZcMdArray&) = delete;

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;

    [[nodiscard]] int32_t Add(ZcObject* object, ZcPosition* pos) override;
    ZcObject* GetAt(ZcPosition pos) const override;
    ZcObject* GetHead(ZcPosition* pos) const override;
    ZcObject* GetTail(ZcPosition* pos) const override;
    ZcObject* GetNext(ZcPosition* pos) const override;
    ZcObject* GetPrev(ZcPosition* pos) const override;
    [[nodiscard]] int32_t Remove(ZcObject* object, ZcObject** out) override;
    void RemoveAll() override;
    [[nodiscard]] int32_t RemoveAt(ZcPosition pos, ZcObject** out) override;

    // Slots 35-41.
    [[nodiscard]] virtual int32_t CompareElements(const ZcMdArray* other) const;
    // Appends a dimension; the old contents become the slice at index 0 of it.
    [[nodiscard]] virtual int32_t AddDimension(int32_t extent);
    // Inserts an empty slice before index along the dimension.
    [[nodiscard]] virtual int32_t InsertAt(int32_t dimension, int32_t index);
    // Only on an array without a shape.
    [[nodiscard]] virtual int32_t SetShape(int32_t dimensions, const int32_t* extents);
    // Drops the dimension, keeping the slice at index 0 of it.
    [[nodiscard]] virtual int32_t RemoveDimension(int32_t dimension);
    // Removes the slice at index (the extent must be at least 2).
    [[nodiscard]] virtual int32_t RemoveAt(int32_t dimension, int32_t index);
    [[nodiscard]] virtual int32_t Resize(int32_t dimension, int32_t extent);

    [[nodiscard]] int32_t CheckIndex(const int32_t* index) const;
    ZcObject* GetAtIndexVector(const int32_t* index) const;
    [[nodiscard]] int32_t SetAtElement(int32_t element, ZcObject* object);
    [[nodiscard]] int32_t SetAtIndexVector(const int32_t* index, ZcObject* object);

    [[nodiscard]] int32_t GetDimensionCount() const { return dimensions_; }
    [[nodiscard]] int32_t GetExtent(int32_t dimension) const;
    [[nodiscard]] int32_t GetElementCount() const { return elements_.size; }

  protected:
    // Builds an empty shape: 1101 for an extent below 1 or more than the element limit, 1100 without
    // memory (nothing changed then).
    [[nodiscard]] int32_t BuildShape(int32_t dimensions, const int32_t* extents);

  private:
    // The old index vector that new index vector `v` takes its element from; false for none.
    using IndexMap = std::function<bool(const int32_t* v, int32_t* old)>;
    [[nodiscard]] int32_t Rebuild(int32_t dimensions, const int32_t* extents, const IndexMap& map);
    void TakeContents(ZcMdArray& from);
    void FreeShape();
    [[nodiscard]] int32_t ElementOf(const int32_t* index) const;

    ZcSlotVector elements_;
    int32_t dimensions_ = 0;
    int32_t* extents_ = nullptr;
    int32_t* strides_ = nullptr;
    int32_t* cursor_ = nullptr;
};

class ZcLmdArray : public ZcMdArray {
    ZC_DECLARE_CLASS(ZcLmdArray)

  public:
    ZcLmdArray() = default;
    ~ZcLmdArray() override;

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;

    void RemoveAll() override;
    [[nodiscard]] int32_t AddDimension(int32_t extent) override;
    [[nodiscard]] int32_t InsertAt(int32_t dimension, int32_t index) override;
    [[nodiscard]] int32_t SetShape(int32_t dimensions, const int32_t* extents) override;
    [[nodiscard]] int32_t RemoveDimension(int32_t dimension) override;
    [[nodiscard]] int32_t RemoveAt(int32_t dimension, int32_t index) override;
    [[nodiscard]] int32_t Resize(int32_t dimension, int32_t extent) override;
    using ZcMdArray::InsertAt;
    using ZcMdArray::RemoveAt;

    // Slot 42.
    [[nodiscard]] virtual int32_t CompareAll(const ZcLmdArray* other) const;

    ZcObject* GetDimensionObject(int32_t dimension) const;
    [[nodiscard]] int32_t SetDimensionObject(int32_t dimension, ZcObject* object);
    ZcObject* GetIndexObject(int32_t dimension, int32_t index) const;
    [[nodiscard]] int32_t SetIndexObject(int32_t dimension, int32_t index, ZcObject* object);

  private:
    // The labels follow the shape: one dimension slot and one index row of extent slots per dimension.
    bool LabelsMatchShape() const;

    ZcArray dimensionObjects_;
    ZcMatrix2 indexObjects_;
};
