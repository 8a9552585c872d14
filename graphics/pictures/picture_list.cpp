// ZcPicture: the global picture list: holders the host can name, in the order they were added.
#include <cstdio>
#include <cstring>
#include <new>

#include "framework/objects/list.h"
#include "framework/objects/string.h"
#include "graphics/pictures/pict.h"
#include "graphics/pictures/picture.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/kernel.h"
#include "zcwin/metafile.h"

namespace {
// Upper bound handed to LoadString, and the base size of the text buffer in MakeEmbeddedName.
constexpr int32_t kResourceLength = 128;
constinit int32_t embeddedCounter = 0;

// Walks from the oldest entry, so among equal matches the first one added wins. The position is
// written only on a match; RemoveAt can use it as long as the list has not changed since.
template <class Match>
ZcPicture* FindFirst(ZcPosition* pos, Match match) {
    ZcList& list = ZcPictureList();
    ZcPosition at = nullptr;
    for (ZcObject* item = list.GetHead(&at); item;) {
        ZcPosition here = at;
        auto* holder = static_cast<ZcPicture*>(item);
        if (match(*holder)) {
            if (pos) *pos = here;
            return holder;
        }
        item = list.GetNext(&at);
    }
    return nullptr;
}
}  // namespace

ZcList& ZcPictureList() {
    // The tables of the handles that listed pictures own are made first, so that they are destroyed
    // only after the list has emptied at exit.
    static const bool tablesFirst = (GlobalSize(nullptr), DeleteMetaFile(nullptr), true);
    (void)tablesFirst;
    static ZcList list;
    return list;
}

// Duplicate names are accepted here; a later holder of the same name stays hidden from FindEntry
// until the older one is removed. The list holds its own reference, so the caller still releases
// the one it has.
int32_t ZcPicture::AddToList(ZcPicture* holder) {
    return ZcPictureList().Add(holder, nullptr);
}

// Names match whole and by case. Holders without a name are passed over, and an empty name finds
// nothing.
ZcPicture* ZcPicture::FindEntry(const char* name, ZcPosition* pos) {
    if (!name || !*name) return nullptr;
    return FindFirst(
        pos, [name](const ZcPicture& h) { return h.name_ && std::strcmp(h.name_->CStr(), name) == 0; });
}

ZcPicture* ZcPicture::FindByPict(const ZcPict* pict, ZcPosition* pos) {
    if (!pict) return nullptr;
    return FindFirst(pos, [pict](const ZcPicture& h) { return h.pict_ == pict; });
}

void ZcPictureRecordName(const ZcChPicture& record, char (&name)[ZC_CH_PICTURE_NAME_SIZE + 1]) {
    const size_t n = strnlen(record.name, ZC_CH_PICTURE_NAME_SIZE);
    std::memcpy(name, record.name, n);
    name[n] = '\0';
}

ZcPicture* ZcPicture::FindByName(ZcChPicture& record) {
    char name[ZC_CH_PICTURE_NAME_SIZE + 1];
    ZcPictureRecordName(record, name);
    ZcPicture* found = FindEntry(name, nullptr);
    record.kind = found ? found->GetKind() : 0;
    return found;
}

// The name is copied out first because the record is cleared on both outcomes. Releasing the
// removed entry drops the list's reference; holders that share its picture keep theirs.
int32_t ZcPicture::ReleaseByName(ZcChPicture& record) {
    char name[ZC_CH_PICTURE_NAME_SIZE + 1];
    ZcPictureRecordName(record, name);
    ZcPosition pos = nullptr;
    int32_t status = ZcError(ZC_E_NOTFOUND);
    if (FindEntry(name, &pos)) {
        ZcObject* removed = nullptr;
        ZcWaive(ZcPictureList().RemoveAt(pos, &removed), "the entry was just found");
        if (removed) removed->Release();
        status = ZC_OK;
    }
    record.name[0] = '\0';
    record.kind = 0;
    return status;
}

ZcString* ZcPicture::MakeEmbeddedName() {
    ZcString resource;
    if (resource.LoadString(kZcEmbeddedPictureNameId, kResourceLength) != ZC_OK) return nullptr;
    ++embeddedCounter;
    // The 16 extra bytes take the space, up to 11 characters of the number and the terminator.
    char text[kResourceLength + 16];
    std::snprintf(text, sizeof text, "%s %d", resource.CStr(), embeddedCounter);
    auto* name = new (std::nothrow) ZcString();
    if (name && name->Assign(text) != ZC_OK) ZcReleaseAndNull(name);
    return name;
}
