/*
 * Checks how ZcPicture holders share pictures through the global list and how they are stored and
 * read back. The list tests register holders, then look them up, export, set and release them
 * through host records. The linked-file tests store a holder that carries just a name, so a
 * picture found after reading must have come from the file. Holders, names and pictures are
 * reference counted: a test releases its own reference once another owner has taken one.
 */
#include "graphics/pictures/picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "framework/objects/list.h"
#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"
#include "graphics/geometry/testing/store_and_load.h"
#include "graphics/pictures/pict_bmp.h"
#include "zcchart/zc_status.h"

namespace {

// Every test starts and ends with an empty picture list.
class PictureList : public ::testing::Test {
  protected:
    void SetUp() override { ZcPictureList().RemoveAll(); }
    void TearDown() override { ZcPictureList().RemoveAll(); }

    // The kind 99 and option 2 differ from what the calls are expected to write, so a field left
    // untouched is noticed.
    static ZcChPicture Record(const char* name, int32_t embedded = -1) {
        ZcChPicture r{};
        r.kind = 99;
        r.embedded = embedded;
        r.option = 2;
        std::snprintf(r.name, sizeof r.name, "%s", name);
        return r;
    }
    // A listed holder of an empty bitmap under the name.
    static ZcPicture* Listed(const char* name, ZcPict* pict = nullptr) {
        // After the releases below, the list holds the only reference to the holder. The returned
        // pointer is therefore borrowed and valid only while the entry stays listed.
        auto* h = new ZcPicture();
        auto* text = new ZcString();
        EXPECT_EQ(text->Assign(name), ZC_OK);
        ZcPict* p = pict ? pict : new ZcPictBMP();
        h->SetPict(text, 0, p);
        text->Release();
        // A picture passed in remains the caller's to release; only the one made here is let go.
        if (!pict) p->Release();
        EXPECT_EQ(ZcPicture::AddToList(h), ZC_OK);
        h->Release();
        return h;
    }
};

TEST_F(PictureList, DefaultHolderExportsNothing) {
    ZcPicture h;
    ZcChPicture r = Record("x");
    EXPECT_EQ(h.GetExported(&r), ZC_OK);
    // The plus makes a temporary value, so the macro binds no reference to the record's own field.
    EXPECT_EQ(+r.kind, 0);
    EXPECT_EQ(+r.option, 1);
    EXPECT_EQ(+r.embedded, -1);
    EXPECT_STREQ(r.name, "");
    EXPECT_EQ(ZcPictureList().GetCount(), 0);
}

TEST_F(PictureList, PastedPictureKeepsItsGeneratedNameAcrossExports) {
    ZcPicture h;
    ZcPictBMP* pict = new ZcPictBMP();
    h.SetPict(nullptr, -1, pict);
    pict->Release();
    ZcChPicture first{}, second{};
    ASSERT_EQ(h.GetExported(&first), ZC_OK);
    ASSERT_EQ(h.GetExported(&second), ZC_OK);
    // Compares the 11 characters up to and including the space. The number is left out because the
    // counter runs on through the whole process.
    EXPECT_EQ(std::strncmp(first.name, "<embedded> ", 11), 0) << first.name;
    EXPECT_STREQ(first.name, second.name);
    EXPECT_EQ(+first.kind, ZcPictKindBitmap);
    // The second export finds the entry by its picture, so neither a new name nor a second entry
    // is made.
    EXPECT_EQ(ZcPictureList().GetCount(), 1);
    // The entry outlives the exporting holder: it is found by name and the picture by identity.
    ZcChPicture look = Record(first.name);
    ZcPicture* entry = ZcPicture::FindByName(look);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetPict(), h.GetPict());
    EXPECT_EQ(+look.kind, ZcPictKindBitmap);
}

TEST_F(PictureList, LookupsTakeTheFirstWholeNameMatch) {
    ZcPicture* one = Listed("<embedded> 1");
    ZcPicture* twelve = Listed("<embedded> 12");
    ZcPicture* older = Listed("/pics/a.bmp");
    Listed("/pics/a.bmp");
    // The name of the first entry is the beginning of this one, so a prefix comparison could
    // return the wrong holder.
    EXPECT_EQ(ZcPicture::FindEntry("<embedded> 12", nullptr), twelve);
    EXPECT_EQ(ZcPicture::FindEntry("<embedded> 1", nullptr), one);
    EXPECT_EQ(ZcPicture::FindEntry("/pics/a.bmp", nullptr), older);
    // Case counts, even for names that look like paths.
    EXPECT_EQ(ZcPicture::FindEntry("/PICS/A.BMP", nullptr), nullptr);
    EXPECT_EQ(ZcPicture::FindEntry("", nullptr), nullptr);
    EXPECT_EQ(ZcPicture::FindByPict(nullptr, nullptr), nullptr);
    ZcChPicture empty = Record("");
    EXPECT_EQ(ZcPicture::FindByName(empty), nullptr);
    EXPECT_EQ(+empty.kind, 0);
    // A host record whose name fills the field without a terminating zero is read no further.
    ZcChPicture full = Record("");
    std::memset(full.name, 'a', sizeof full.name);
    EXPECT_EQ(ZcPicture::FindByName(full), nullptr);
}

TEST_F(PictureList, ReleaseByNameRemovesTheOlderEntryAndClearsTheRecord) {
    ZcPicture* older = Listed("p");
    ZcPicture* newer = Listed("p");
    ZcChPicture r = Record("p");
    // This drops the last reference to the older holder, so its pointer must not be followed
    // afterwards.
    EXPECT_EQ(ZcPicture::ReleaseByName(r), ZC_OK);
    EXPECT_STREQ(r.name, "");
    EXPECT_EQ(+r.kind, 0);
    EXPECT_EQ(ZcPictureList().GetCount(), 1);
    EXPECT_EQ(ZcPicture::FindEntry("p", nullptr), newer);
    (void)older;
    r = Record("q");
    EXPECT_EQ(ZcPicture::ReleaseByName(r), ZC_E_NOTFOUND);
    // The kind was 99 again before the call, so the record is cleared even when the name is not
    // found.
    EXPECT_EQ(+r.kind, 0);
}

TEST_F(PictureList, SettingFromRecords) {
    ZcPicture* file = Listed("/pics/a.bmp");
    ZcPicture pasted;
    ZcPictBMP* pict = new ZcPictBMP();
    pasted.SetPict(nullptr, -1, pict);
    pict->Release();
    ZcChPicture generated{};
    ASSERT_EQ(pasted.GetExported(&generated), ZC_OK);

    ZcPicture h;
    // Asks for a link under a generated name. The holder takes the picture but neither the name
    // nor the link.
    generated.embedded = 0;
    ASSERT_EQ(h.SetExported(generated), ZC_OK);
    EXPECT_EQ(h.GetName(), nullptr);
    EXPECT_EQ(h.GetEmbedded(), -1);  // no name: it cannot be linked
    EXPECT_EQ(h.GetPict(), pasted.GetPict());

    ZcChPicture linked = Record("/pics/a.bmp", 0);
    ASSERT_EQ(h.SetExported(linked), ZC_OK);
    // The same string object, not a copy of its text.
    EXPECT_EQ(h.GetName(), file->GetName());
    EXPECT_EQ(h.GetEmbedded(), 0);
    // The option comes from the record; the listed holder still has its default of 1.
    EXPECT_EQ(h.GetOption(), 2);
    EXPECT_EQ(h.GetPict(), file->GetPict());
    EXPECT_EQ(+linked.kind, ZcPictKindBitmap);

    ZcChPicture missing = Record("nowhere");
    EXPECT_EQ(h.SetExported(missing), ZC_E_NOTFOUND);
    EXPECT_EQ(+missing.kind, 0);
    // A failed lookup leaves the holder with the picture from the previous call.
    EXPECT_EQ(h.GetPict(), file->GetPict());
}

// A bitmap file in a folder of its own, removed afterwards.
class LinkedFile : public PictureList {
  protected:
    void SetUp() override {
        PictureList::SetUp();
        // A writable array, because mkdtemp puts the unique name in place of the X characters.
        char tmpl[] = "/tmp/zc_fills_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        std::ifstream in(std::string(ZC_TESTDATA_DIR) + "/testdata/pictures/mono1.bmp", std::ios::binary);
        // Works on a copy so that a test can delete the file. Both streams close when SetUp
        // returns, so the file is complete before the test body runs.
        std::ofstream out(Path(), std::ios::binary);
        out << in.rdbuf();
    }
    void TearDown() override {
        // rmdir removes empty folders only, so the contents go first. The inner folder exists in
        // one test; elsewhere that call fails and is ignored.
        std::remove(Path().c_str());
        rmdir((dir_ + "/dir.bmp").c_str());
        rmdir(dir_.c_str());
        PictureList::TearDown();
    }
    std::string Path() const { return dir_ + "/pic.bmp"; }

    // The holder linked to the name, stored and read back.
    static ZcPicture* RoundTrip(const std::string& name) {
        ZcPicture h;
        auto* text = new ZcString();
        EXPECT_EQ(text->Assign(name.c_str()), ZC_OK);
        // No picture is given, just the name and embedded 0, so reading has to load the file by
        // itself.
        h.SetPict(text, 0, nullptr);
        text->Release();
        // Starts as a failure, so a status that is never written does not pass for success.
        int32_t status = -1;
        ZcPicture* read = zc_test::StoreAndLoad(h, &status);
        EXPECT_EQ(status, ZC_OK);
        return read;
    }
    std::string dir_;
};

TEST_F(LinkedFile, ReloadedWhenPresentAndNameKeptWhenGone) {
    ZcPicture* read = RoundTrip(Path());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetKind(), ZcPictKindBitmap);
    EXPECT_EQ(read->GetEmbedded(), 0);
    read->Release();

    // With the file gone, reading still succeeds: the holder comes back without a picture but
    // keeps its name.
    std::remove(Path().c_str());
    read = RoundTrip(Path());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetKind(), 0);
    ASSERT_NE(read->GetName(), nullptr);
    EXPECT_STREQ(read->GetName()->CStr(), Path().c_str());
    read->Release();
}

TEST_F(LinkedFile, WindowsStylePathsAndFilesThatAreNotRegular) {
    // "C:\tmp\zc_fills_x\pic.bmp" names the same file here.
    std::string windows = "C:" + Path();
    // ZcLocalPicturePath undoes this on reading: it drops the drive letter and turns the
    // backslashes into slashes.
    for (char& c : windows)
        if (c == '/') c = '\\';
    ZcPicture* read = RoundTrip(windows);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetKind(), ZcPictKindBitmap);
    EXPECT_STREQ(read->GetName()->CStr(), windows.c_str());  // the stored name itself stays
    read->Release();

    ASSERT_EQ(mkdir((dir_ + "/dir.bmp").c_str(), 0700), 0);
    // A folder and an endless device both open by name but are not regular files, so they must be
    // refused before any reading.
    for (const std::string& name : {dir_ + "/dir.bmp", std::string("/dev/zero")}) {
        read = RoundTrip(name);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetKind(), 0) << name;
        read->Release();
    }
}

TEST_F(LinkedFile, EmbeddedPictureIsStoredWithItsClassAndWithoutItsName) {
    ZcPictBMP* pict = new ZcPictBMP();
    ASSERT_EQ(pict->ImportFile(Path().c_str()), ZC_OK);
    ZcPicture h;
    auto* name = ZcPicture::MakeEmbeddedName();
    ASSERT_NE(name, nullptr);
    h.SetPict(name, -1, pict);
    // Differs from the default of 1, so the check below proves that the option was stored.
    h.SetOption(3);
    name->Release();
    // The holder keeps its own reference, which is why pict can still be asked for its size below.
    pict->Release();
    int32_t status = -1;
    ZcPicture* read = zc_test::StoreAndLoad(h, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetKind(), ZcPictKindBitmap);
    EXPECT_EQ(read->GetOption(), 3);
    // The generated name means something only in the running process's list, so an embedded
    // picture comes back without one.
    EXPECT_EQ(read->GetName(), nullptr);
    EXPECT_EQ(read->GetPict()->GetSize().x, pict->GetSize().x);
    EXPECT_EQ(read->IsEqual(read), 0);  // holders never compare equal
    read->Release();
}

}  // namespace
