/*
 * Keeps a picture with its name and decides how it is stored: an embedded picture goes into the
 * archive itself, a linked one is saved as a name and loaded again from its file. GetExported and
 * SetExported pass pictures through a plain structure that holds only a name, kind and flags; the
 * picture itself waits in a shared list, where the name finds it again. So GetExported has to put
 * a picture in the list before SetExported can pick it up.
 */
#include "graphics/pictures/picture.h"

#include <sys/stat.h>

#include <cstring>
#include <new>

#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"
#include "graphics/geometry/store.h"
#include "graphics/pictures/pict.h"
#include "graphics/pictures/picture_services.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcPicture, 1, &ZcMakeDefault<ZcPicture>, &ZcObject::ClassInfo)

namespace {
constexpr int32_t kResourceLength = 128;

// Generated embedded names start with the resource text; they name no file.
bool IsEmbeddedName(const ZcString& name) {
    ZcString resource;
    if (resource.LoadString(kZcEmbeddedPictureNameId, kResourceLength) != ZC_OK) return false;
    const size_t n = std::strlen(resource.CStr());
    return std::strncmp(name.CStr(), resource.CStr(), n) == 0;
}

// A linked picture is loaded again from its file; a failure leaves the holder as it was.
void LoadLinked(const ZcString& name, ZcPict*& pict) {
    char path[4096];
    if (!ZcLocalPicturePath(name.CStr(), path, sizeof path)) return;
    ZcPict* loaded = nullptr;
    if (ZcImportPictureFromFile(path, loaded) != ZC_OK || !loaded) return;
    ZcPict* old = pict;
    pict = loaded;  // the import handed us its one reference
    if (old) old->Release();
}
}  // namespace

// Turns a stored name into a local path and answers whether a regular file is there.
// "C:\charts\logo.bmp" becomes "/charts/logo.bmp". The output may be filled even when the answer
// is false.
bool ZcLocalPicturePath(const char* stored, char* out, uint32_t outSize) {
    if (!stored || !out || outSize == 0) return false;
    const char* from = stored;
    // "C:\dir\file.bmp": the drive means nothing here.
    if (((from[0] >= 'A' && from[0] <= 'Z') || (from[0] >= 'a' && from[0] <= 'z')) && from[1] == ':')
        from += 2;
    const size_t n = std::strlen(from);
    // Requiring n to be less than outSize leaves room for the terminator, which the loop below
    // copies as its last step.
    if (n == 0 || n >= outSize) return false;
    for (size_t i = 0; i <= n; ++i) out[i] = from[i] == '\\' ? '/' : from[i];
    struct stat st {};
    // Only a regular file: a device or a pipe named in a chart file must not be opened and read.
    return stat(out, &st) == 0 && S_ISREG(st.st_mode);
}

ZcPicture::~ZcPicture() {
    ZcReleaseAndNull(name_);
    ZcReleaseAndNull(pict_);
}

// The flag decides what WriteBody stores: the picture when it is nonzero, only the name when it is
// 0.
void ZcPicture::SetPict(ZcString* name, int32_t embedded, ZcPict* pict) {
    ZcReplaceRef(pict_, pict);
    ZcReplaceRef(name_, name);
    embedded_ = embedded;
}

int32_t ZcPicture::CopyFrom(const ZcPicture& other) {
    option_ = other.option_;
    embedded_ = other.embedded_;
    // The picture and the name are shared by reference, not duplicated, so a Clone refers to the
    // same objects as its source.
    ZcReplaceRef(pict_, other.pict_);
    ZcReplaceRef(name_, other.name_);
    return ZC_OK;
}

int32_t ZcPicture::GetExported(ZcChPicture* out) {
    ZcPicture* entry = nullptr;
    if (pict_) {
        // The list is searched by picture object, so exporting the same one again reuses its entry
        // instead of adding another.
        entry = FindByPict(pict_, nullptr);
        if (!entry) {
            if (auto* made = new (std::nothrow) ZcPicture()) {
                made->pict_ = ZcAddRef(pict_);
                // If adding fails, entry stays null and the Release below destroys the new object.
                if (AddToList(made) == ZC_OK) entry = made;
                made->Release();  // the list's reference is the one that stays
            }
        }
        if (entry) {
            // A real name replaces the entry's name, while a generated one is made only when the
            // entry has none, so a name given out earlier still finds it.
            if (name_) {
                ZcReplaceRef(entry->name_, name_);
            } else if (!entry->name_) {
                entry->name_ = MakeEmbeddedName();
            }
            entry->embedded_ = embedded_;
        }
    }
    int32_t size = ZC_CH_PICTURE_NAME_SIZE;
    // A name too long for the structure is exported as empty with kind 0, the same as having no
    // picture.
    if (entry && entry->name_ && entry->name_->GetText(out->name, size) != ZC_E_RANGE) {
        out->kind = entry->GetKind();
    } else {
        out->name[0] = '\0';
        out->kind = 0;
    }
    out->embedded = embedded_;
    out->option = option_;
    return (pict_ && !entry) ? ZC_E_NOMEMORY : ZC_OK;
}

int32_t ZcPicture::SetExported(ZcChPicture& in) {
    ZcPicture* entry = FindByName(in);
    if (!entry) return ZcError(ZC_E_NOTFOUND);
    // A generated name serves only to find the entry, so it is not kept as if it were a file name.
    if (IsEmbeddedName(*entry->name_)) {
        ZcReleaseAndNull(name_);
    } else {
        ZcReplaceRef(name_, entry->name_);
    }
    // This relies on name_ being set above: without a file name there is nothing to link to, so
    // the picture is embedded whatever the structure says.
    embedded_ = (in.embedded != 0 || !name_) ? -1 : 0;
    option_ = in.option;
    ZcReplaceRef(pict_, entry->pict_);
    return ZC_OK;
}

int32_t ZcPicture::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadField16(ar, option_);
    ZcReadField16(ar, embedded_);
    if (ar.IsHealthy()) {
        if (embedded_) {
            ar >> pict_;
        } else {
            ar >> name_;
            // A file that is missing or cannot be loaded does not fail the read; the name is kept
            // and pict_ stays as it was.
            if (ar.IsHealthy() && name_) LoadLinked(*name_, pict_);
        }
    }
    if (ar.IsHealthy()) ZcObject::Read(ar);
    return ar.GetResult();
}

// The fields must stay in the order ReadBody expects: option, embedded flag, one object chosen by
// that flag, then the base class part.
int32_t ZcPicture::WriteBody(ZcArchive& ar) {
    ar.WriteInt16(option_).WriteInt16(embedded_);
    if (embedded_) {
        ar.WriteObject(pict_);
    } else {
        ar.WriteObject(name_);
    }
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

int32_t ZcPicture::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcPicture::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcPicture::IsEqual(const ZcObject* other) const {
    if (!other || other->GetClass()->Compare(&ZcPicture::ClassInfo) != 0) return 0;
    return CompareContents(static_cast<const ZcPicture*>(other)) == 0 ? 1 : 0;
}

int32_t ZcPicture::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // The class is compared first, so the cast is reached only when the two classes compare as
    // equal.
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    return byClass != 0 ? byClass : CompareContents(static_cast<const ZcPicture*>(other));
}

ZcObject* ZcPicture::Clone() const {
    auto* copy = new (std::nothrow) ZcPicture();
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

ZcObject* ZcPicture::NewInstance() const {
    return new (std::nothrow) ZcPicture();
}

int32_t ZcPicture::CompareContents(const ZcPicture*) const {
    return -1;
}
int32_t ZcPicture::GetOption() const {
    return option_;
}
int32_t ZcPicture::GetKind() const {
    return pict_ ? pict_->GetKind() : 0;
}
