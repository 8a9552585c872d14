// Class descriptors and the process-wide table that turns stored class names back into factories.
#pragma once

#include <cstdint>

#include "support/error.h"

class ZcObject;

// One static descriptor per registered class. Constant-initialised, so a descriptor is usable from any
// static initialiser regardless of link order.
struct ZcClassInfo {
    const char* name;
    int32_t schema;                     // version of the class's stored form
    const ZcClassInfo* const* parents;  // null-terminated; null for ZcObject
    ZcObject* (*factory)();             // null for abstract classes

    // 0 for the same descriptor, else unsigned byte order of the names.
    [[nodiscard]] int32_t Compare(const ZcClassInfo* other) const;
    // -1 when this class is base or derives from it (depth first through the parents), else 0.
    [[nodiscard]] int32_t IsKindOf(const ZcClassInfo* base) const;
};

// A table of descriptors: room for 150 at first, then 10 more each time it is full.
class ZcClassTable {
  public:
    static constexpr int32_t kInitialCapacity = 150;
    static constexpr int32_t kGrowth = 10;

    ZcClassTable() = default;
    ~ZcClassTable();
    ZcClassTable(const ZcClassTable&) = delete;
    ZcClassTable& operator=(const ZcClassTable&) = delete;

    [[nodiscard]] int32_t Register(const ZcClassInfo* info);  // 1100 when the table cannot grow
    const ZcClassInfo* GetAt(int32_t index) const;
    [[nodiscard]] int32_t IndexOfName(const char* name) const;
    [[nodiscard]] int32_t IndexOf(const ZcClassInfo* info) const;
    const ZcClassInfo* FindByName(const char* name) const;
    [[nodiscard]] int32_t GetCount() const { return count_; }
    [[nodiscard]] int32_t GetCapacity() const { return capacity_; }

  private:
    const ZcClassInfo** table_ = nullptr;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
};

// The one global table, made on first use.
namespace ZcClassRegistry {
ZcClassTable& Global();
[[nodiscard]] int32_t Register(const ZcClassInfo* info);
const ZcClassInfo* GetAt(int32_t index);
[[nodiscard]] int32_t IndexOfName(const char* name);
[[nodiscard]] int32_t IndexOf(const ZcClassInfo* info);
const ZcClassInfo* FindByName(const char* name);
[[nodiscard]] int32_t GetCount();
}  // namespace ZcClassRegistry

// A namespace-scope instance registers its class while the library loads.
struct ZcClassRegistration {
    explicit ZcClassRegistration(const ZcClassInfo* info) {
        // A class the table could not take is refused by name when read (1107).
        ZcWaive(ZcClassRegistry::Register(info), "unregistered class reads as unknown");
    }
};
