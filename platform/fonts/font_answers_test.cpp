/*
 * Checks the stored form of the font answers: that it reads back equal, that damaged texts are
 * refused, that it stops holding when a file or setting changes, and that loading and saving treat
 * the path as they should. Most tests start from Sample, whose entries cover the edge cases of the
 * line form, and work in a Scratch folder of their own. The last test goes through the matching
 * calls instead and counts fontconfig lookups to tell an answer from the file from a fresh one.
 */
#include "platform/fonts/font_answers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/fonts/font_match_p.h"
#include "platform/fonts/font_testhooks.h"

namespace pl::fonts {
namespace {

// A scratch folder, gone at the end.
struct Scratch {
    std::string path;
    Scratch() {
        char name[] = "/tmp/zc-font-cache-XXXXXX";
        // mkdtemp writes the chosen name into its argument, so it needs a writable array and not a
        // literal.
        path = mkdtemp(name);
    }
    ~Scratch() { std::system(("rm -rf '" + path + "'").c_str()); }
    // The folder part of name must exist already, as ofstream makes no folders.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path + "/" + name, std::ios::binary) << text;
    }
};

// The refusal cases below search the written form of these values, so changing one here can leave
// a case without its text.
FontCacheFile Sample(const std::string& stamped) {
    FontCacheFile f;
    for (const char* n : FontCacheSettingNames()) f.settings.emplace_back(n, "");
    // Index 3 is HOME in the order of FontCacheSettingNames; the other settings stay unset.
    f.settings[3].second = "=/home/someone";
    // One stamp of a path that exists and one of a path that does not, for both forms of the stamp
    // line.
    f.stamps = {StampOf(stamped), StampOf(stamped + "/missing")};
    f.answers.families = {{"arial", "Liberation Sans"}, {"nosuchface", ""}};
    const FaceMember regular{"/usr/share/fonts/a.ttf", 0, "Liberation Sans", "Regular", 400, false, true};
    const FaceMember bold{"/usr/share/fonts/b.ttf", 65537, "Liberation Sans", "Bold Italic", 700, true, true};
    f.answers.members = {{"Liberation Sans", {regular, bold}}, {"Empty", {}}};
    // The second match is an unmatched answer with an empty name and no file, so its line has
    // empty fields that must survive the trip.
    f.answers.matches = {{{"arial", 400, false, 0}, {true, regular}}, {{"", 700, true, 34}, {false, {}}}};
    return f;
}

TEST(FontCacheFile, WritesAndReadsBackAndLeavesOutWhatALineCannotHold) {
    const Scratch dir;
    FontCacheFile file = Sample(dir.path);
    FontCacheFile back;
    ASSERT_TRUE(ReadFontCache(WriteFontCache(file), back));
    EXPECT_EQ(back, file);

    // Both additions hold a separator, one in a name and one in a member's style. They are
    // dropped, so the result equals the file without them.
    FontCacheFile odd = file;
    odd.answers.families["tab\tname"] = "x";
    odd.answers.members["Broken"] = {{"/f.ttf", 0, "Broken", "Line\nbreak", 400, false, true}};
    ASSERT_TRUE(ReadFontCache(WriteFontCache(odd), back));
    EXPECT_EQ(back, file);
}

TEST(FontCacheFile, ReadsNothingButAWholeWellFormedFile) {
    const Scratch dir;
    const std::string good = WriteFontCache(Sample(dir.path));
    // Changes the first occurrence only. A text that is not found fails here by name, as the
    // unchanged good text would say little about the cause.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const std::size_t at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? s : s.replace(at, from.size(), to);
    };
    // The members counts miss by one either way. With 3, a match line comes while a member is
    // still awaited; with 1, the second member line finds no open list. The count of twenty nines
    // overflows int64_t, and pitch 256 is one above the range.
    const std::string cases[] = {
        "",
        good.substr(0, good.size() - 1),     // no final line break
        good.substr(0, good.find("end\n")),  // cut before the end
        good + "family\tmore\tlines\n",      // lines after the end
        replace("zcchart-font-cache 1", "zcchart-font-cache 2"),
        replace("setting\tHOME\t=/home/someone\n", ""),       // a setting missing
        replace("setting\tHOME\t=", "setting\tHOME\t/"),      // neither set nor unset
        replace("setting\tHOME", "setting\tXDG_CACHE_HOME"),  // one twice
        replace("stamp\t/", "stamp\trelative/"),
        replace("\t-\n", "\tgone\n"),
        replace("members\tLiberation Sans\t2", "members\tLiberation Sans\t3"),
        replace("members\tLiberation Sans\t2", "members\tLiberation Sans\t1"),
        replace("members\tLiberation Sans\t2", "members\tLiberation Sans\t99999999999999999999"),
        replace("\t65537\t", "\t-1\t"),
        replace("\t700\t1\t1\n", "\t700\t2\t1\n"),
        replace("\t/usr/share/fonts/a.ttf", "\tusr/share/fonts/a.ttf"),
        replace("family\tarial", "family\tarial\textra"),
        replace("family\tarial", "famly\tarial"),
        replace("family\tnosuchface", "family\tarial"),  // the same name twice
        replace("match\tarial\t400", "match\tarial\t4x0"),
        replace("match\t\t700\t1\t34", "match\t\t700\t1\t256"),
    };
    for (const std::string& text : cases) {
        FontCacheFile out;
        EXPECT_FALSE(ReadFontCache(text, out)) << text;
    }
    // Drops the stamp lines and keeps the rest, so the text is well formed but for having no
    // stamp.
    std::string stampless;
    for (std::size_t at = 0, eol; at < good.size(); at = eol + 1) {
        eol = good.find('\n', at);
        if (good.compare(at, 6, "stamp\t") != 0) stampless += good.substr(at, eol - at + 1);
    }
    FontCacheFile out;
    EXPECT_FALSE(ReadFontCache(stampless, out));  // nothing to check it against
}

TEST(FontCacheFile, HoldsOnlyWhileItsFilesAndSettingsStay) {
    const Scratch dir;
    // Written before Sample stamps the folder, because a new entry changes the folder's
    // modification time.
    dir.Write("fonts.conf", "<fontconfig/>");
    FontCacheFile file = Sample(dir.path);
    file.stamps.push_back(StampOf(dir.path + "/fonts.conf"));
    // Takes the settings from the real environment, so that the file holds until something is
    // changed on purpose.
    for (auto& [name, value] : file.settings)
        value = std::getenv(name.c_str()) ? std::string("=") + std::getenv(name.c_str()) : "";
    EXPECT_TRUE(FontCacheHolds(file));
    FontCacheFile moved = file;
    moved.settings[0].second = "=/elsewhere/fonts.conf";
    EXPECT_FALSE(FontCacheHolds(moved));
    // The new text has another length, so the stamp differs even if both writes get the same time.
    dir.Write("fonts.conf", "<fontconfig><dir>/opt/fonts</dir></fontconfig>");
    EXPECT_FALSE(FontCacheHolds(file));  // the configuration was edited
    // Stamped again so that the edit above no longer counts in the next check.
    file.stamps.back() = StampOf(dir.path + "/fonts.conf");
    dir.Write("missing", "now here");
    EXPECT_FALSE(FontCacheHolds(file));  // a file that was missing appeared
}

TEST(FontCacheFile, LoadsOnlyARegularFileOfItsOwnSize) {
    const Scratch dir;
    dir.Write("cache", "text");
    std::string text;
    EXPECT_TRUE(LoadFontCacheText(dir.path + "/cache", text));
    EXPECT_EQ(text, "text");
    // The link leads to the file that has just loaded, so only its being a link can make it fail.
    ASSERT_EQ(symlink((dir.path + "/cache").c_str(), (dir.path + "/link").c_str()), 0);
    EXPECT_FALSE(LoadFontCacheText(dir.path + "/link", text));
    EXPECT_FALSE(LoadFontCacheText(dir.path, text));
    EXPECT_FALSE(LoadFontCacheText(dir.path + "/none", text));
    // One byte above the limit of 4 << 20.
    dir.Write("big", std::string((4u << 20) + 1, 'x'));
    EXPECT_FALSE(LoadFontCacheText(dir.path + "/big", text));
    // Neither made nor made/here exists yet.
    EXPECT_TRUE(SaveFontCacheText(dir.path + "/made/here/fonts.cache", "saved"));
    EXPECT_TRUE(LoadFontCacheText(dir.path + "/made/here/fonts.cache", text));
    EXPECT_EQ(text, "saved");
}

// A later process resolves from the file without asking fontconfig; an unreadable file is asked past.
TEST(FontCacheFile, AnswersComeFromTheFileWhileItHolds) {
    const Scratch dir;
    const char* before = std::getenv("XDG_CACHE_HOME");
    // Copied because setenv may invalidate the text that getenv returned; afterwards before only
    // tells whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("XDG_CACHE_HOME", dir.path.c_str(), 1);
    testing::ReloadFontCacheFile();
    const std::string family = ResolveFamily("Arial");
    FaceMember bold;
    const bool matched = MatchFace("Arial", 700, false, 0, bold);
    const std::vector<FaceMember> members = FamilyMembers(family);
    const int asked = testing::FontconfigLookups();
    // At least one lookup for each of the three questions above.
    EXPECT_GE(asked, 3);
    EXPECT_TRUE(testing::SaveFontCacheFile());
    EXPECT_EQ(FontCachePath(), dir.path + "/zcchart/fonts.cache");

    testing::ReloadFontCacheFile();
    EXPECT_EQ(ResolveFamily("Arial"), family);
    FaceMember again;
    // Asked in lower case this time: the answer is kept under the lower-case name.
    EXPECT_EQ(MatchFace("arial", 700, false, 0, again), matched);
    EXPECT_EQ(again, bold);
    EXPECT_EQ(FamilyMembers(family), members);
    // An unchanged count shows that the three answers came without asking fontconfig.
    EXPECT_EQ(testing::FontconfigLookups(), asked);

    // The end line lacks its line break, so the reader refuses the file and the next question
    // costs one lookup.
    dir.Write("zcchart/fonts.cache", "zcchart-font-cache 1\nend");
    testing::ReloadFontCacheFile();
    EXPECT_EQ(ResolveFamily("Arial"), family);
    EXPECT_EQ(testing::FontconfigLookups(), asked + 1);
    if (before)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace pl::fonts
