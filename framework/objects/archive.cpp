/*
 * Saves and loads graphs of counted objects through a data archive. An object's first appearance
 * is written as id, class header and body; its body may call back into the archive for nested
 * objects, and later appearances are the id alone. Loading mirrors this with tables from ids to
 * objects and from tags to classes, so the read steps must follow the write steps exactly. A
 * failure stays in error_, and a failed object read also empties the tables. depth_ counts the
 * bodies currently open in either direction.
 */
#include "framework/objects/archive.h"

#include <cstring>
#include <new>
#include <vector>

#include "framework/objects/object.h"
#include "support/error.h"

// The data archive is borrowed: the destructor does not delete it, and it must live as long as the
// archive is used.
ZcArchive::ZcArchive(ZcDataArchive* data, bool storing) : data_(data), storing_(storing) {}

ZcArchive::~ZcArchive() {
    ClearMaps();
}

int32_t ZcArchive::SetError(int32_t status) {
    // The first failure wins, so an error that follows from an earlier one cannot hide the cause.
    if (error_ == ZC_OK && status != ZC_OK) error_ = ZcError(status);
    return error_;
}

int32_t ZcArchive::CheckStream() {
    if (error_ == ZC_OK) error_ = GetStream()->GetStatus();
    return error_;
}

int32_t ZcArchive::GetResult() {
    // Unlike CheckStream, this leaves error_ as it is.
    return error_ != ZC_OK ? error_ : GetStream()->GetStatus();
}

bool ZcArchive::IsHealthy() {
    return error_ == ZC_OK && GetStream()->GetStatus() == ZC_OK;
}

void ZcArchive::ClearMaps() {
    savedObjects_.Clear();
    savedClasses_.Clear();
    loadedClasses_.Clear();
    // Releasing can destroy objects; the table is empty before the first release. Objects read in place
    // go first: they may be members of objects the archive made, which the second pass may destroy.
    std::vector<LoadedObject> entries;
    loadedObjects_.Clear([&entries](LoadedObject& entry) {
        try {
            entries.push_back(entry);
        } catch (const std::bad_alloc&) {
            // With no memory to note the entry, its reference is given up at once, so it does not
            // leak.
            entry.object->Release();
        }
    });
    for (bool inPlace : {true, false})
        for (LoadedObject& entry : entries)
            if (entry.inPlace == inPlace) entry.object->Release();
}

ZcObject* ZcArchive::FailRead(ZcObject* made) {
    // This drops the references for outer reads still in progress too. Their objects survive
    // because each outer ReadObject keeps the reference in its own made, or was given the object,
    // until the error reaches it.
    ClearMaps();
    if (made) made->Release();
    return nullptr;
}

ZcObject* ZcArchive::ReadRoot(ZcObject* object, const ZcClassInfo* cls) {
    // Ids count from 0 in each saved graph, so entries left from an earlier read would be taken
    // for objects of this one. The second clearing gives up the table's references and leaves the
    // caller with its own.
    ClearMaps();
    ZcObject* result = ReadObject(object, cls);
    ClearMaps();
    return result;
}

ZcObject* ZcArchive::ReadObject(ZcObject* object, const ZcClassInfo* expected, bool nullOk) {
    if (!IsHealthy()) return FailRead(nullptr);
    if (storing_) {
        SetError(ZC_E_STATE);
        return FailRead(nullptr);
    }
    int32_t id = 0;
    data_->Read4(id);
    if (CheckStream() != ZC_OK) return FailRead(nullptr);

    if (id == -1) {
        // Null here is a valid answer with no error set; a caller tells it from a failure by the
        // archive's error.
        if (!object || nullOk) return nullptr;
        SetError(ZC_E_BADREFERENCE);
        return FailRead(nullptr);
    }

    if (LoadedObject* found = loadedObjects_.Find(id)) {
        // An earlier object cannot be read into a given one, and one still being read would
        // close a cycle of counted references that nothing could free. One read in place may live
        // inside another object, so a counted reference to it would outlive it.
        if (object || found->reading || found->inPlace) {
            SetError(ZC_E_BADREFERENCE);
            return FailRead(nullptr);
        }
        ZcObject* earlier = found->object;
        if (!earlier->GetClass()->IsKindOf(expected)) {
            SetError(ZC_E_WRONGCLASS);
            return FailRead(nullptr);
        }
        // The table keeps its own reference, so the caller needs another one for this appearance.
        earlier->AddRef();
        return earlier;
    }

    const ZcClassInfo* cls = expected;
    int32_t schema = 0;
    // An object given by the caller already has its class, so the stored class must match it
    // exactly; otherwise a derived class will do.
    if (ReadClass(cls, schema, object != nullptr) != ZC_OK) return FailRead(nullptr);

    ZcObject* made = nullptr;
    if (!object) {
        made = cls->factory ? cls->factory() : nullptr;
        if (!made) {
            SetError(ZC_E_NOMEMORY);
            return FailRead(nullptr);
        }
        object = made;
    }
    // The outermost body opens at depth 0, so 512 nested bodies are read and the 513th is refused.
    if (depth_ >= kMaxDepth) {
        SetError(ZC_E_RANGE);
        return FailRead(made);
    }

    // Entered before the body is read, so that a reference back to this object from inside its own
    // body is found with reading set and refused as a cycle.
    if (!loadedObjects_.Insert(id, LoadedObject{object, true, made == nullptr})) {
        SetError(ZC_E_NOMEMORY);
        return FailRead(made);
    }
    // This is the table's reference. A made object now has two: this one, and the factory's, which
    // goes to the caller.
    object->AddRef();

    ++depth_;
    const int32_t status = object->ReadBody(*this, schema);
    --depth_;
    // A body may return a failure without recording it, so it is recorded here before the check.
    if (status != ZC_OK) SetError(status);
    if (CheckStream() != ZC_OK) return FailRead(made);

    // Looked up again because nested reads may have added entries since. The entry is still there:
    // a nested read that emptied the table also left an error, and the check above would have
    // returned.
    loadedObjects_.Find(id)->reading = false;
    return object;
}

int32_t ZcArchive::ReadClass(const ZcClassInfo*& cls, int32_t& schema, bool exact) {
    if (!IsHealthy()) return error_ != ZC_OK ? error_ : CheckStream();
    if (storing_) return SetError(ZC_E_STATE);
    const ZcClassInfo* expected = cls;
    int32_t tag = 0;
    data_->Read4(tag);
    if (CheckStream() != ZC_OK) return error_;

    const ZcClassInfo* read = nullptr;
    int32_t stored = 0;
    // A known tag stands alone in the stream; only a new one is followed by the class name and
    // schema.
    if (const LoadedClass* found = loadedClasses_.Find(tag)) {
        read = found->cls;
        stored = found->schema;
    } else {
        std::unique_ptr<char[]> name;
        bool outOfMemory = false;
        data_->ReadString(name, &outOfMemory);
        if (CheckStream() != ZC_OK) return error_;
        // A name that could not be held is a failed allocation, not a class the file got wrong; a
        // malformed one counts as unknown.
        if (outOfMemory) return SetError(ZC_E_NOMEMORY);
        const int32_t index = name ? ZcClassRegistry::IndexOfName(name.get()) : -1;
        if (index < 0) return SetError(ZC_E_UNKNOWNCLASS);
        data_->ReadInt16(stored);
        if (CheckStream() != ZC_OK) return error_;
        read = ZcClassRegistry::GetAt(index);
        if (!loadedClasses_.Insert(tag, LoadedClass{read, stored})) return SetError(ZC_E_NOMEMORY);
    }

    if (!read) return SetError(ZC_E_UNKNOWNCLASS);
    // cls and schema are set only after this check, so a refused class leaves the caller's values
    // alone.
    if (read != expected && (exact || !read->IsKindOf(expected))) return SetError(ZC_E_WRONGCLASS);
    cls = read;
    schema = stored;
    // A class at schema 1 refuses a body stored with schema 2. An older stored schema is accepted
    // and handed to ReadBody, which has to cope with it.
    if (read->schema < stored) return SetError(ZC_E_NEWERSCHEMA);
    return ZC_OK;
}

void ZcArchive::WriteObject(const ZcObject* object) {
    if (!IsHealthy()) return;
    if (!storing_) {
        SetError(ZC_E_STATE);
        return;
    }
    if (!object) {
        data_->Write4(int32_t{-1});
        CheckStream();
        return;
    }
    // Objects are known by address and the map takes no reference, so they must stay alive until
    // saving ends; a new object at a freed address would be written as the old one.
    if (const int32_t* found = savedObjects_.Find(object)) {
        data_->Write4(*found);
        CheckStream();
        return;
    }
    // The size before insertion gives 0, 1, 2 and so on, so an id cannot meet the -1 that marks
    // null.
    const int32_t id = static_cast<int32_t>(savedObjects_.Size());
    // Entered before the body is written, so a cycle ends in a repeated id instead of endless
    // recursion. Loading refuses such a reference, so a graph that must be read back needs to be
    // free of cycles.
    if (!savedObjects_.Insert(object, id)) {
        SetError(ZC_E_NOMEMORY);
        return;
    }
    data_->Write4(id);
    if (CheckStream() != ZC_OK) return;
    if (WriteClass(object->GetClass()) != ZC_OK) return;
    if (depth_ >= kMaxDepth) {
        SetError(ZC_E_RANGE);
        return;
    }
    ++depth_;
    // Writing does not change the object; the body operation is simply not declared const.
    const int32_t status = const_cast<ZcObject*>(object)->WriteBody(*this);
    --depth_;
    SetError(status);
    CheckStream();
}

int32_t ZcArchive::WriteClass(const ZcClassInfo* cls) {
    if (!IsHealthy()) return error_ != ZC_OK ? error_ : CheckStream();
    if (!storing_) return SetError(ZC_E_STATE);
    if (!cls) return SetError(ZC_E_RANGE);
    if (const int32_t* found = savedClasses_.Find(cls)) {
        data_->Write4(*found);
        return CheckStream();
    }
    // The registry is asked once per class and archive.
    if (ZcClassRegistry::IndexOf(cls) < 0) return SetError(ZC_E_RANGE);
    const int32_t tag = static_cast<int32_t>(savedClasses_.Size());
    if (!savedClasses_.Insert(cls, tag)) return SetError(ZC_E_NOMEMORY);
    // ReadClass takes these in the same order: tag, name, schema.
    data_->Write4(tag).WriteString(cls->name).WriteInt16(cls->schema);
    return CheckStream();
}

// Typed values: skipped once the sticky error is set; a skipped read gives zeros.
#define ZC_ARCHIVE_WRITE(Name, Type, Call)       \
    ZcArchive& ZcArchive::Name(Type value) {     \
        if (error_ == ZC_OK) data_->Call(value); \
        return *this;                            \
    }
#define ZC_ARCHIVE_READ(Name, Type, Call)     \
    ZcArchive& ZcArchive::Name(Type& value) { \
        if (error_ == ZC_OK) {                \
            data_->Call(value);               \
        } else {                              \
            value = Type{};                   \
        }                                     \
        return *this;                         \
    }

// These steps test error_ alone. After a stream failure they still reach the data archive until
// CheckStream copies the stream's status.
ZC_ARCHIVE_WRITE(Write8, double, Write8)
ZC_ARCHIVE_WRITE(Write4, int32_t, Write4)
ZC_ARCHIVE_WRITE(Write4, uint32_t, Write4)
ZC_ARCHIVE_WRITE(Write4, float, Write4)
ZC_ARCHIVE_WRITE(Write2, int16_t, Write2)
ZC_ARCHIVE_WRITE(Write2, uint16_t, Write2)
ZC_ARCHIVE_WRITE(WriteInt16, int32_t, WriteInt16)
ZC_ARCHIVE_WRITE(WriteUInt16, uint32_t, WriteInt16)
ZC_ARCHIVE_WRITE(WriteByte, uint8_t, WriteByte)
ZC_ARCHIVE_READ(Read8, double, Read8)
ZC_ARCHIVE_READ(Read4, int32_t, Read4)
ZC_ARCHIVE_READ(Read4, uint32_t, Read4)
ZC_ARCHIVE_READ(Read4, float, Read4)
ZC_ARCHIVE_READ(Read2, int16_t, Read2)
ZC_ARCHIVE_READ(Read2, uint16_t, Read2)
ZC_ARCHIVE_READ(ReadInt16, int32_t, ReadInt16)
ZC_ARCHIVE_READ(ReadUInt16, uint32_t, ReadUInt16)
ZC_ARCHIVE_READ(ReadByte, uint8_t, ReadByte)
#undef ZC_ARCHIVE_WRITE
#undef ZC_ARCHIVE_READ

ZcArchive& ZcArchive::WriteBytes(const void* data, uint32_t count) {
    if (error_ == ZC_OK) data_->WriteBytes(data, count);
    return *this;
}

ZcArchive& ZcArchive::WriteString(const char* text) {
    if (error_ == ZC_OK) data_->WriteString(text);
    return *this;
}

ZcArchive& ZcArchive::ReadBytes(void* data, uint32_t count) {
    if (error_ == ZC_OK) {
        data_->ReadBytes(data, count);
    } else if (count != 0) {
        // A count of 0 is kept away from memset, which needs a valid pointer even for no bytes.
        std::memset(data, 0, count);
    }
    return *this;
}

ZcArchive& ZcArchive::ReadString(std::unique_ptr<char[]>& text) {
    text.reset();
    if (error_ != ZC_OK) return *this;
    data_->ReadString(text);
    // A null text from a healthy stream is a malformed one; if the stream has failed, its own
    // status is kept instead.
    if (!text && CheckStream() == ZC_OK) SetError(ZC_E_RANGE);
    return *this;
}

int32_t ZcArchive::ReadCount(int32_t& count, uint32_t bytesPerItem) {
    ReadInt16(count);
    if (CheckStream() == ZC_OK) {
        if (count < 0) {
            SetError(ZC_E_RANGE);
        } else {
            // Widened to 64 bits before multiplying, so the product cannot wrap. A count of 1000
            // with 8 bytes per item asks for 8000 bytes, and a damaged count fails here before the
            // caller allocates or loops.
            ZcWaive(Require(static_cast<uint64_t>(count) * bytesPerItem),
                    "the stream keeps the failure; the caller reads it");
        }
    }
    if (error_ != ZC_OK) count = 0;
    return error_;
}

int32_t ZcArchive::Require(uint64_t bytes) {
    if (error_ == ZC_OK)
        ZcWaive(GetStream()->Require(bytes), "the stream keeps the failure; the caller reads it");
    return CheckStream();
}
