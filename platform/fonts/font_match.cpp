/*
 * Answers font questions through fontconfig: which installed family a name stands for, which
 * members a family has, which face fits a request best, and which faces hold a character.
 * ResolveFamily, FamilyMembers and MatchFace share one table of remembered answers, filled from
 * the cache file before the first lookup, so a hit returns before fontconfig is asked. On a miss
 * they ask fontconfig, mark the table as changed and store the answer, and an exit handler writes
 * the table back. ScalableFamilies and CharacterFaces go to fontconfig on each call. The testing
 * functions reset or bypass this shared state.
 */
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "platform/fonts/font_match_p.h"
#include "platform/fonts/font_testhooks.h"

namespace pl::fonts {
namespace {

// For patterns owned here, whether created or returned by FcFontMatch. Patterns inside a font set
// belong to the set and must not be wrapped in this.
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
// Destroying a set releases its patterns and their strings too, so what is read from them has to
// be copied out first.
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

// The lookups call this before Answered() registers the exit handler, so the table is built
// earlier and still exists when SaveAnswers runs.
FontAnswers& Cache() {
    static FontAnswers answers;
    return answers;
}

// The answers' file: read at the first lookup, written at exit when fontconfig gave new answers.
struct CacheFileState {
    bool read = false;
    bool usable = true;  // false once the process's fonts differ from the system's (test fonts)
    // Set by the first new answer and cleared again only by a successful save.
    bool changed = false;
    int lookups = 0;  // answers fontconfig gave
};

CacheFileState& FileState() {
    static CacheFileState state;
    return state;
}

// Fontconfig's configuration, loaded once and released at exit (nothing asks fontconfig after main:
// the caches keep names and file paths, no fontconfig objects).
bool Ready() {
    // A failed FcInit is remembered as well: it is not tried again, and lookups that miss the
    // table then give empty or failed answers.
    static const bool ready = [] {
        if (FcInit() != FcTrue) return false;
        std::atexit(FcFini);
        return true;
    }();
    return ready;
}

// Copies the list's paths into the set and frees the list, which the caller must not use
// afterwards. A null list adds nothing.
void AddStamps(FcStrList* list, std::set<std::string>& paths) {
    if (!list) return;
    while (const FcChar8* p = FcStrListNext(list)) paths.insert(reinterpret_cast<const char*>(p));
    FcStrListDone(list);
}

// Every file and folder fontconfig's answers come from: its configuration files and folders, the font
// and cache folders, and the places a user's configuration would be read from were it there.
std::vector<FileStamp> CurrentStamps() {
    // A set, because the lists can overlap: each path gets one stamp, and the stamps come out in
    // sorted order.
    std::set<std::string> paths;
    // Needs fontconfig loaded. SaveAnswers gets here only when an answer is marked as changed,
    // which happens only after Ready() succeeded.
    FcConfig* config = FcConfigGetCurrent();
    AddStamps(FcConfigGetConfigFiles(config), paths);
    AddStamps(FcConfigGetConfigDirs(config), paths);
    AddStamps(FcConfigGetFontDirs(config), paths);
    AddStamps(FcConfigGetCacheDirs(config), paths);
    const char* home = std::getenv("HOME");
    const char* config_home = std::getenv("XDG_CONFIG_HOME");
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // Only absolute values count; a relative one is treated as unset. With HOME=/home/u and no XDG
    // variables, configs is /home/u/.config and data is /home/u/.local/share. An absolute XDG
    // value wins over HOME.
    const std::string user = home && home[0] == '/' ? home : "";
    const std::string configs = config_home && config_home[0] == '/' ? config_home
                                : user.empty()                       ? ""
                                                                     : user + "/.config";
    const std::string data = data_home && data_home[0] == '/' ? data_home
                             : user.empty()                   ? ""
                                                              : user + "/.local/share";
    for (const std::string& p :
         {configs + "/fontconfig", configs + "/fontconfig/fonts.conf", configs + "/fontconfig/conf.d",
          data + "/fonts", user + "/.fonts.conf", user + "/.fonts.conf.d", user + "/.fonts"})
        if (p[0] == '/') paths.insert(p);
    std::vector<FileStamp> stamps;
    for (const std::string& p : paths)
        if (!p.empty() && p[0] == '/') stamps.push_back(StampOf(p));
    return stamps;
}

// Writes the whole table, not just the new answers, so those read from the file earlier are kept.
// Runs at exit and from the testing function.
void SaveAnswers() {
    CacheFileState& state = FileState();
    const std::string path = FontCachePath();
    if (!state.usable || !state.changed || path.empty()) return;
    FontCacheFile file;
    for (const char* name : FontCacheSettingNames()) {
        const char* v = std::getenv(name);
        // The "=" keeps an unset variable apart from an empty one: unset is stored as "", empty as
        // "=", and x as "=x".
        file.settings.emplace_back(name, v ? std::string("=") + v : std::string());
    }
    file.stamps = CurrentStamps();
    file.answers = Cache();
    // After a failed write the flag stays set, so a later call tries again.
    if (SaveFontCacheText(path, WriteFontCache(file))) state.changed = false;
}

// Before the first lookup: the answers of the file, when it holds for the system as it is.
void ReadAnswers() {
    CacheFileState& state = FileState();
    if (state.read) return;
    // Set before the attempt, so a missing or outdated file is tried once and not on every lookup.
    state.read = true;
    std::string text;
    FontCacheFile file;
    const std::string path = FontCachePath();
    // The text is parsed into a local object, and the table is replaced only after every check has
    // passed, so a half-read or outdated file leaves it untouched.
    if (state.usable && !path.empty() && LoadFontCacheText(path, text) && ReadFontCache(text, file) &&
        FontCacheHolds(file))
        Cache() = std::move(file.answers);
}

// A new answer from fontconfig, to be kept in the file at exit (before fontconfig is released: exit
// handlers run in reverse order, and fontconfig's was set up before its first answer).
void Answered() {
    CacheFileState& state = FileState();
    // Counted even when the file is not in use. CharacterFaces and ScalableFamilies do not pass
    // through here and are not counted.
    ++state.lookups;
    if (!state.usable || state.changed) return;
    state.changed = true;
    // The static registers the handler once, even if a save in between has cleared the changed
    // flag and a new answer sets it again.
    static const bool hooked = std::atexit(SaveAnswers) == 0;
    (void)hooked;
}

// Folds ASCII letters only, whatever the locale. Other bytes, such as those of UTF-8 letters, stay
// as they are, so names differing in the case of such letters get separate keys.
std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Returns a copy, since the pattern owns the string. A missing value gives an empty string; id
// picks among several values, such as a font's family names.
std::string GetString(FcPattern* p, const char* object, int id = 0) {
    FcChar8* s = nullptr;
    return FcPatternGetString(p, object, id, &s) == FcResultMatch && s ? reinterpret_cast<const char*>(s)
                                                                       : "";
}

// Accepts a value stored as a double too, cut toward zero (80.5 gives 80). A value that is no
// plain number gives the fallback, as a missing one does.
int GetInt(FcPattern* p, const char* object, int fallback) {
    int v = 0;
    if (FcPatternGetInteger(p, object, 0, &v) == FcResultMatch) return v;
    double d = 0;
    if (FcPatternGetDouble(p, object, 0, &d) == FcResultMatch) return static_cast<int>(d);
    return fallback;
}

bool GetBool(FcPattern* p, const char* object, bool fallback) {
    FcBool b = FcFalse;
    return FcPatternGetBool(p, object, 0, &b) == FcResultMatch ? b == FcTrue : fallback;
}

// Takes the first family name, which may differ from the one asked for; ListMembers overwrites it
// for that reason.
FaceMember MemberOf(FcPattern* font) {
    FaceMember m;
    m.file = GetString(font, FC_FILE);
    m.index = GetInt(font, FC_INDEX, 0);
    m.family = GetString(font, FC_FAMILY);
    m.style = GetString(font, FC_STYLE);
    // Fontconfig has its own weight scale: its regular 80 becomes 400 and its bold 200 becomes
    // 700.
    m.weight = FcWeightToOpenType(GetInt(font, FC_WEIGHT, FC_WEIGHT_REGULAR));
    // Oblique faces count as italic too.
    m.italic = GetInt(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    // Both flags are needed: a face that scales but has no outlines does not count, nor does one
    // missing either flag.
    m.scalable = GetBool(font, FC_SCALABLE, false) && GetBool(font, FC_OUTLINE, false);
    return m;
}

// Fonts whose family list holds the name (fontconfig compares family names ignoring case).
FontSet ListFamily(const std::string& family) {
    Pattern p(FcPatternCreate());
    if (!p) return nullptr;
    FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // The listed patterns carry only the properties named here. One that MemberOf, ListMembers or
    // FormatRank reads but this list lacks would silently turn into its fallback value.
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH,
                                       FC_SCALABLE, FC_OUTLINE, FC_FONTFORMAT, nullptr);
    if (!os) return nullptr;
    FontSet set(FcFontList(nullptr, p.get(), os));
    FcObjectSetDestroy(os);
    return set;
}

// The font's own spelling of the family name that matched.
std::string SpellingOf(FcPattern* font, const std::string& family) {
    // A font can carry several family names, so each is compared. For "arial" on a font named
    // "Arial" the result is "Arial".
    FcChar8* s = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &s) == FcResultMatch; ++i)
        if (s && strcasecmp(reinterpret_cast<const char*>(s), family.c_str()) == 0)
            return reinterpret_cast<const char*>(s);
    return family;
}

std::string Resolve(const std::string& name) {
    if (name.empty() || !Ready()) return {};
    Pattern p(FcPatternCreate());
    if (!p) return {};
    FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    // Adds the configuration's aliases to the name. If Arial is not installed but is strongly
    // aliased to Liberation Sans, the loop finds no fonts for the first and returns the second.
    FcConfigSubstitute(nullptr, p.get(), FcMatchPattern);
    // Only strongly bound names count: weak ones are the configuration's generic fallbacks.
    FcValue v;
    FcValueBinding binding;
    for (int i = 0; FcPatternGetWithBinding(p.get(), FC_FAMILY, i, &v, &binding) == FcResultMatch; ++i) {
        if (binding == FcValueBindingWeak) break;
        if (v.type != FcTypeString) continue;
        const std::string family = reinterpret_cast<const char*>(v.u.s);
        FontSet set = ListFamily(family);
        if (set && set->nfont > 0) return SpellingOf(set->fonts[0], family);
    }
    return {};
}

// Lower is better: among files of the same style, TrueType is preferred to CFF, and CFF to the
// rest.
int FormatRank(FcPattern* font) {
    const std::string format = GetString(font, FC_FONTFORMAT);
    if (format == "TrueType") return 0;
    if (format == "CFF") return 1;
    return 2;
}

std::vector<FaceMember> ListMembers(const std::string& family) {
    std::vector<FaceMember> out;
    FontSet set = ListFamily(family);
    if (!set) return out;
    // A family's list also holds members of other widths (condensed styles name the family as their
    // second name): keep the width of the regular member.
    int width = FC_WIDTH_NORMAL;
    bool width_known = false;
    // Looks only at fonts whose first family name is exactly this one, case included. The search
    // ends at a regular weight; without one the last such font decides, and with no such font the
    // width stays normal.
    for (int i = 0; i < set->nfont && !width_known; ++i)
        if (GetString(set->fonts[i], FC_FAMILY) == family) {
            width = GetInt(set->fonts[i], FC_WIDTH, FC_WIDTH_NORMAL);
            width_known = GetInt(set->fonts[i], FC_WEIGHT, 0) == FC_WEIGHT_REGULAR;
        }
    // One entry per style. The key order is also the result's order: scalable before bitmap, then
    // lighter before heavier, then upright before italic.
    std::map<std::tuple<bool, int32_t, bool>, std::pair<int, FaceMember>> styles;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        if (GetInt(font, FC_WIDTH, FC_WIDTH_NORMAL) != width) continue;
        FaceMember m = MemberOf(font);
        if (m.file.empty()) continue;
        m.family = SpellingOf(font, family);
        const auto key = std::make_tuple(!m.scalable, m.weight, m.italic);
        const int rank = FormatRank(font);
        auto it = styles.find(key);
        // A better format wins, then the file name that sorts first, so the choice between files
        // does not depend on fontconfig's listing order: of two TrueType files, a.ttf beats b.ttf.
        if (it == styles.end() || rank < it->second.first ||
            (rank == it->second.first && m.file < it->second.second.file))
            styles[key] = {rank, m};
    }
    for (auto& [key, entry] : styles) out.push_back(std::move(entry.second));
    return out;
}

// The high four bits hold the family kind and the low two the pitch. The kind is looked at first,
// so FF_ROMAN with FIXED_PITCH still gives "serif".
const char* GenericFamily(uint8_t pitch_and_family) {
    switch (pitch_and_family & 0xF0) {
        case FF_ROMAN:
            return "serif";
        case FF_MODERN:
            return "monospace";
        default:
            return (pitch_and_family & 0x3) == FIXED_PITCH ? "monospace" : "sans-serif";
    }
}

// The pitch and family byte matters only when the name is empty. On failure, out may still have
// been filled with the rejected face.
bool Match(const std::string& name, int32_t weight, bool italic, uint8_t pitch_and_family, FaceMember& out) {
    if (!Ready()) return false;
    Pattern p(FcPatternCreate());
    if (!p) return false;
    const std::string family = name.empty() ? GenericFamily(pitch_and_family) : name;
    FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(p.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(p.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Scalable ranks above the family: a bitmap face of the asked name loses to an outline substitute.
    FcPatternAddBool(p.get(), FC_SCALABLE, FcTrue);
    FcPatternAddBool(p.get(), FC_OUTLINE, FcTrue);
    // Both substitutions have to come before FcFontMatch, which expects a pattern completed by the
    // configuration and the defaults.
    FcConfigSubstitute(nullptr, p.get(), FcMatchPattern);
    FcDefaultSubstitute(p.get());
    FcResult result = FcResultNoMatch;
    Pattern font(FcFontMatch(nullptr, p.get(), &result));
    if (!font) return false;
    out = MemberOf(font.get());
    // FcFontMatch returns the nearest font, not necessarily one that meets the request, so the
    // result itself is checked for outlines and a file.
    return out.scalable && !out.file.empty();
}

}  // namespace

// Gives the installed family's own spelling, or an empty string when none is found, which is
// remembered too. The reference points into the table and ends when a testing function replaces
// it.
const std::string& ResolveFamily(const std::string& name) {
    ReadAnswers();
    auto& families = Cache().families;
    const std::string key = Lower(name);
    if (auto it = families.find(key); it != families.end()) return it->second;
    std::string family = Resolve(name);
    // Only a real answer marks the table as changed. An empty name, or fontconfig failing to load,
    // is remembered without that.
    if (!name.empty() && Ready()) Answered();
    return families.emplace(key, std::move(family)).first->second;
}

// The key is the exact spelling, unlike in ResolveFamily, so the same family in another case is a
// separate entry. The reference lives as long as the table's entry.
const std::vector<FaceMember>& FamilyMembers(const std::string& family) {
    ReadAnswers();
    auto& members = Cache().members;
    if (auto it = members.find(family); it != members.end()) return it->second;
    if (!Ready()) return members.emplace(family, std::vector<FaceMember>{}).first->second;
    std::vector<FaceMember> found = ListMembers(family);
    Answered();
    return members.emplace(family, std::move(found)).first->second;
}

namespace {
// Families a test asked the listing to keep to (empty: every installed one).
std::vector<std::string>& ListedOnly() {
    // Narrows ScalableFamilies alone; matching and resolving ignore it.
    static std::vector<std::string> only;
    return only;
}
}  // namespace

std::vector<std::string> ScalableFamilies() {
    std::vector<std::string> out;
    if (!Ready()) return out;
    Pattern p(FcPatternCreate());
    if (!p) return out;
    FcPatternAddBool(p.get(), FC_SCALABLE, FcTrue);
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (!os) return out;
    FontSet set(FcFontList(nullptr, p.get(), os));
    FcObjectSetDestroy(os);
    // Many fonts share a family: the set reduces them to one name each, in sorted order.
    std::set<std::string> names;
    for (int i = 0; set && i < set->nfont; ++i) {
        const std::string family = GetString(set->fonts[i], FC_FAMILY);
        if (family.empty()) continue;
        const auto& only = ListedOnly();
        if (only.empty() || std::find(only.begin(), only.end(), family) != only.end()) names.insert(family);
    }
    out.assign(names.begin(), names.end());
    return out;
}

bool MatchFace(const std::string& name, int32_t weight, bool italic, uint8_t pitch_and_family,
               FaceMember& out) {
    ReadAnswers();
    auto& matches = Cache().matches;
    // Each argument can change the match, so all are in the key; weights 400 and 401 are separate
    // entries.
    const auto key = std::make_tuple(Lower(name), weight, italic, pitch_and_family);
    if (auto it = matches.find(key); it != matches.end()) {
        out = it->second.second;
        return it->second.first;
    }
    FaceMember m;
    const bool ok = Match(name, weight, italic, pitch_and_family, m);
    if (Ready()) Answered();
    // Failures are stored with their face too, so a repeated call gives the same result and the
    // same out as the first.
    matches.emplace(key, std::make_pair(ok, m));
    out = m;
    return ok;
}

std::vector<FaceMember> CharacterFaces(const std::string& family, int32_t weight, bool italic,
                                       uint32_t code_point, std::size_t limit) {
    std::vector<FaceMember> out;
    if (!Ready()) return out;
    Pattern p(FcPatternCreate());
    FcCharSet* wanted = FcCharSetCreate();
    // The pattern frees itself on return, but the character set has no deleter and is released by
    // hand on this path.
    if (!p || !wanted || !FcCharSetAddChar(wanted, code_point)) {
        if (wanted) FcCharSetDestroy(wanted);
        return out;
    }
    FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(p.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(p.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddCharSet(p.get(), FC_CHARSET, wanted);
    // The pattern keeps its own reference to the set, so ours can be dropped already.
    FcCharSetDestroy(wanted);
    FcConfigSubstitute(nullptr, p.get(), FcMatchPattern);
    FcDefaultSubstitute(p.get());
    FcResult result = FcResultNoMatch;
    // Sorted best match first. FcFalse turns trimming off, so fonts that add no new characters
    // stay in the list.
    FontSet set(FcFontSort(nullptr, p.get(), FcFalse, nullptr, &result));
    for (int i = 0; set && i < set->nfont && out.size() < limit; ++i) {
        FcPattern* font = set->fonts[i];
        FcCharSet* chars = nullptr;
        // The character set only influences the sorting, so fonts without the character are listed
        // as well and must be skipped here.
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !chars ||
            !FcCharSetHasChar(chars, code_point))
            continue;
        FaceMember m = MemberOf(font);
        if (m.scalable && !m.file.empty()) out.push_back(std::move(m));
    }
    return out;
}

namespace testing {

// An empty list lifts the restriction.
void ListOnlyFamilies(std::vector<std::string> families) {
    ListedOnly() = std::move(families);
}

bool AddFontFile(const std::string& path, const std::string& family) {
    if (!Ready()) return false;
    // Accept the family even where the configuration rejects its kind (bitmap faces, for one).
    const std::string accept =
        "<?xml version=\"1.0\"?><fontconfig><selectfont><acceptfont><pattern>"
        "<patelt name=\"family\"><string>" +
        family + "</string></patelt></pattern></acceptfont></selectfont></fontconfig>";
    FcConfig* config = FcConfigGetCurrent();
    // The rule is loaded before the file is added, so that it is already in force then.
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(accept.c_str()), FcTrue))
        return false;
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) return false;
    // The process's answers now differ from the system's: the file neither gives nor keeps any.
    FileState().usable = false;
    // Earlier answers may predate the new font, such as an empty member list remembered for its
    // family.
    Cache() = FontAnswers{};
    return true;
}

// Leaves the read flag alone: once the file has been read, later lookups go to fontconfig and not
// back to the file.
void ClearMatchCaches() {
    Cache() = FontAnswers{};
}

// Clearing the flag makes the next lookup read the file again, unless AddFontFile has put it out
// of use.
void ReloadFontCacheFile() {
    Cache() = FontAnswers{};
    FileState().read = false;
}

// True when nothing is left unsaved, which includes having had nothing to save.
bool SaveFontCacheFile() {
    SaveAnswers();
    return !FileState().changed;
}

// A running total that clearing the table does not reset, so compare readings taken before and
// after a step.
int FontconfigLookups() {
    return FileState().lookups;
}

}  // namespace testing

}  // namespace pl::fonts
