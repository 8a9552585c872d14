// Test helpers: an object saved to bytes, bytes loaded back, and stored bytes built by hand.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "framework/objects/archive.h"
#include "framework/objects/object.h"
#include "framework/streams/memory_stream.h"

namespace zc::testing {

using ByteList = std::vector<uint8_t>;

// Writes root times times into one archive.
inline ByteList Save(const ZcObject* root, int32_t* status = nullptr, int times = 1) {
    ZcMemoryStream out;
    ZcDataArchive data(&out);
    ZcArchive ar(&data, true);
    for (int i = 0; i < times; ++i) ar.WriteObject(root);
    if (status) *status = ar.GetResult();
    return out.GetBytes();
}

// ReadRoot of (a kind of) cls, new or into the given object; the caller owns what comes back.
inline ZcObject* Load(const ByteList& bytes, const ZcClassInfo* cls, int32_t* status,
                      ZcObject* into = nullptr) {
    ZcMemoryStream in(bytes.data(), bytes.size());
    ZcDataArchive data(&in);
    ZcArchive ar(&data, false);
    ZcObject* obj = ar.ReadRoot(into, cls);
    *status = ar.GetResult();
    return obj;
}

struct Builder {
    ByteList bytes;
    Builder& I32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Builder& I16(int32_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
        return *this;
    }
    Builder& Raw(std::initializer_list<int> list) {
        for (int b : list) bytes.push_back(static_cast<uint8_t>(b));
        return *this;
    }
    Builder& Text(const char* s) {
        const size_t n = std::strlen(s) + 1;
        I16(static_cast<int32_t>(n));
        bytes.insert(bytes.end(), s, s + n);
        return *this;
    }
    // A class header met for the first time.
    Builder& Class(int32_t tag, const char* name, int32_t schema) { return I32(tag).Text(name).I16(schema); }
};

}  // namespace zc::testing
