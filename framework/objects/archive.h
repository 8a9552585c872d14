// The object archive: object references with ids by first appearance, class headers with tags and
// schemas, and a sticky error. Once the error is set every later step is skipped; the caller looks
// once at the end (GetResult).
#pragma once

#include <cstdint>
#include <memory>

#include "framework/objects/archive_maps.h"
#include "framework/streams/data_archive.h"

class ZcObject;
struct ZcClassInfo;

class ZcArchive {
  public:
    // Nested object bodies deeper than this are refused (1101) instead of exhausting the stack.
    static constexpr int32_t kMaxDepth = 512;

    ZcArchive(ZcDataArchive* data, bool storing);
    virtual ~ZcArchive();
    ZcArchive(const ZcArchive&) = delete;
    ZcArchive& operator=(const ZcArchive&) = delete;

    ZcDataArchive* GetDataArchive() const { return data_; }
    ZcStream* GetStream() const { return data_->GetStream(); }
    // -1 while saving, 0 while loading.
    [[nodiscard]] int32_t IsStoring() const { return storing_ ? -1 : 0; }

    // The sticky error, 0 while healthy.
    [[nodiscard]] int32_t GetError() const { return error_; }
    // Steps that take an archive keep their failure in its sticky error, so their answers may be
    // dropped: the caller takes GetResult once at the end.
    // Records status unless an error is already set (0 is ignored); answers the sticky error.
    int32_t SetError(int32_t status);
    // Copies the stream's status into the sticky error when that is still 0; answers the sticky
    // error. Every class level's ReadBody and WriteBody ends with it.
    int32_t CheckStream();
    // The sticky error, or when that is 0 the stream's status: the caller's answer.
    [[nodiscard]] int32_t GetResult();
    // True while no error is set and the stream is healthy.
    bool IsHealthy();

    // Object references.
    // With object null the archive makes the object (the caller receives one reference); otherwise
    // it fills that object in place, which must be of exactly the expected class. A stored null
    // reference read in place is an error unless the caller takes it (nullOk): then null is answered.
    ZcObject* ReadObject(ZcObject* object, const ZcClassInfo* expected, bool nullOk = false);
    // Empties both maps, ReadObject (object, cls), empties them again.
    ZcObject* ReadRoot(ZcObject* object, const ZcClassInfo* cls);
    // The outcome is in the sticky error.
    void WriteObject(const ZcObject* object);

    // Class headers. ReadClass: on entry cls is the expected class, on success the class read
    // (exact: it must be that class; otherwise a kind of it) and schema the stored schema.
    [[nodiscard]] int32_t ReadClass(const ZcClassInfo*& cls, int32_t& schema, bool exact);
    [[nodiscard]] int32_t WriteClass(const ZcClassInfo* cls);

    // Typed values through the data archive, skipped once the sticky error is set (reads then give
    // zeros). They chain.
    ZcArchive& Write8(double value);
    ZcArchive& Write4(int32_t value);
    ZcArchive& Write4(uint32_t value);
    ZcArchive& Write4(float value);
    ZcArchive& Write2(int16_t value);
    ZcArchive& Write2(uint16_t value);
    ZcArchive& WriteInt16(int32_t value);
    ZcArchive& WriteUInt16(uint32_t value);
    ZcArchive& WriteByte(uint8_t value);
    ZcArchive& WriteBytes(const void* data, uint32_t count);
    ZcArchive& WriteString(const char* text);

    ZcArchive& Read8(double& value);
    ZcArchive& Read4(int32_t& value);
    ZcArchive& Read4(uint32_t& value);
    ZcArchive& Read4(float& value);
    ZcArchive& Read2(int16_t& value);
    ZcArchive& Read2(uint16_t& value);
    ZcArchive& ReadInt16(int32_t& value);
    ZcArchive& ReadUInt16(uint32_t& value);
    ZcArchive& ReadByte(uint8_t& value);
    ZcArchive& ReadBytes(void* data, uint32_t count);
    // Null (and the sticky error 1101) for a malformed text; null and 1100 without memory.
    ZcArchive& ReadString(std::unique_ptr<char[]>& text);

    // A stored count or size (signed 16-bit): a negative one is 1101; one whose items (at least
    // bytesPerItem each) need more bytes than the stream still holds fails as reading past the end
    // does. On failure count is 0. Answers the sticky error.
    [[nodiscard]] int32_t ReadCount(int32_t& count, uint32_t bytesPerItem);
    // Fails the archive as a read past the end would when fewer than bytes remain.
    [[nodiscard]] int32_t Require(uint64_t bytes);

    // Empties both identity maps (releasing the objects a load holds).
    void ClearMaps();

  private:
    struct LoadedClass {
        const ZcClassInfo* cls;
        int32_t schema;
    };
    struct LoadedObject {
        ZcObject* object;  // holds one reference
        bool reading;      // its body is being read: a reference to it now would be a cycle
        bool inPlace;      // read into a given object, which may be a member of another: never shared
    };

    ZcObject* FailRead(ZcObject* made);

    ZcDataArchive* data_;
    bool storing_;
    int32_t error_ = 0;
    int32_t depth_ = 0;
    // Saving: objects keyed by their full address; classes by descriptor (one per registry index).
    zc::detail::AddressMap<const ZcObject*> savedObjects_;
    zc::detail::AddressMap<const ZcClassInfo*> savedClasses_;
    // Loading: id -> object, tag -> class and stored schema.
    zc::detail::IdTable<LoadedObject> loadedObjects_;
    zc::detail::IdTable<LoadedClass> loadedClasses_;
};
