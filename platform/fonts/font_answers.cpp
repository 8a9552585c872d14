/*
 * Turns the answers of face matching into tab-separated text and back, and moves that text to and
 * from disk. On the way out the text from WriteFontCache goes to SaveFontCacheText; on the way in
 * LoadFontCacheText, ReadFontCache and FontCacheHolds belong in that order, since each relies on
 * what the one before has checked. The writer and the reader share one line form, a tag followed
 * by a fixed number of fields, so a change to one needs the same change to the other. The
 * functions keep no state between calls.
 */
#include "platform/fonts/font_answers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace pl::fonts {
namespace {

// Compared as a whole line, so raising the number makes the reader refuse every file in the
// earlier form.
constexpr std::string_view kHeader = "zcchart-font-cache 1";
// 4 << 20 is 4,194,304 bytes. Checked before the file is read into memory and again before the
// text is parsed.
constexpr std::size_t kMaxFileBytes = 4u << 20;
// Counts every line after the header, the closing end line included.
constexpr std::size_t kMaxEntries = 100000;

// A field the line form holds as it is.
bool Storable(std::string_view s) {
    // The explicit length 4 keeps the NUL in the set; without it the view would stop in front of
    // it.
    return s.find_first_of(std::string_view("\t\n\r\0", 4)) == std::string_view::npos;
}

// Only the texts need checking: the other fields are numbers and flags, which cannot hold a
// separator.
bool Storable(const FaceMember& m) {
    return Storable(m.file) && Storable(m.family) && Storable(m.style);
}

// The first field must not be empty, because a tab is added only once the line has text. Later
// fields may be: family, nosuchface and "" give a line ending in a tab, which Split reads as three
// fields.
std::string Join(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& f : fields) {
        if (!line.empty()) line += '\t';
        line += f;
    }
    return line + '\n';
}

std::string Flag(bool b) {
    return b ? "1" : "0";
}

// The order is the one ReadMember expects, counted from its first field.
std::vector<std::string> MemberFields(const FaceMember& m) {
    return {m.file,         std::to_string(m.index), m.family, m.style, std::to_string(m.weight),
            Flag(m.italic), Flag(m.scalable)};
}

std::string JoinAll(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    std::string line;
    for (const std::string& f : head) {
        if (!line.empty()) line += '\t';
        line += f;
    }
    return line + '\n';
}

// The views point into the line's text, which must outlive them. There is always at least one
// field, even for an empty line, so f[0] can be read without a test.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        out.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return out;
        start = tab + 1;
    }
}

// The whole field must be the number: "4x0" stops at the x and is refused. Twenty characters fit
// the longest int64_t, a minus sign and 19 digits; twenty nines pass that test but overflow in
// from_chars. On failure out is left as it was.
bool Number(std::string_view s, int64_t lo, int64_t hi, int64_t& out) {
    if (s.empty() || s.size() > 20) return false;
    int64_t v = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (error != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool Bit(std::string_view s, bool& out) {
    if (s != "0" && s != "1") return false;
    out = s == "1";
    return true;
}

bool AbsolutePath(std::string_view s) {
    return !s.empty() && s[0] == '/';
}

// Seven fields from at: file, index, family, style, weight, italic, scalable.
bool ReadMember(const std::vector<std::string_view>& f, std::size_t at, FaceMember& m) {
    // The size test comes first and guards the indexing after it. The member must also end the
    // line: at is 1 for a member line of 8 fields and 6 for a match line of 13.
    int64_t index = 0, weight = 0;
    if (f.size() != at + 7 || !Number(f[at + 1], 0, INT32_MAX, index) ||
        !Number(f[at + 4], 0, 1000, weight) || !Bit(f[at + 5], m.italic) || !Bit(f[at + 6], m.scalable))
        return false;
    // An answer without a file is an unmatched one; any file named is an absolute path.
    if (!f[at].empty() && !AbsolutePath(f[at])) return false;
    m.file = f[at];
    m.index = static_cast<int>(index);
    m.family = f[at + 2];
    m.style = f[at + 3];
    m.weight = static_cast<int32_t>(weight);
    return true;
}

// The "=" keeps a variable set to nothing ("=") apart from one that is not set ("").
std::string Setting(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string("=") + v : std::string();
}

}  // namespace

// The reader wants exactly these names, so adding one here makes files written before it
// unreadable.
std::span<const char* const> FontCacheSettingNames() {
    static constexpr const char* kNames[] = {
        "FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME",
        "XDG_CONFIG_HOME", "XDG_DATA_HOME",   "XDG_CACHE_HOME"};
    return kNames;
}

// A setting that cannot be stored is left out, and ReadFontCache then refuses the whole text for
// lacking it.
std::string WriteFontCache(const FontCacheFile& file) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [name, value] : file.settings)
        if (Storable(name) && Storable(value)) text += Join({"setting", name, value});
    for (const FileStamp& s : file.stamps) {
        if (!Storable(s.path)) continue;
        // The reader tells the two forms apart by their field count, six for a path that exists
        // and three for a missing one.
        text += s.exists ? Join({"stamp", s.path, std::to_string(s.seconds), std::to_string(s.nanoseconds),
                                 std::to_string(s.size), std::to_string(s.node)})
                         : Join({"stamp", s.path, "-"});
    }
    const FontAnswers& a = file.answers;
    for (const auto& [name, family] : a.families)
        if (Storable(name) && Storable(family)) text += Join({"family", name, family});
    for (const auto& [family, members] : a.members) {
        // One member that cannot be stored drops the family's whole list, since a shortened list
        // would read back as the full answer.
        bool all = Storable(family);
        for (const FaceMember& m : members) all = all && Storable(m);
        if (!all) continue;
        text += Join({"members", family, std::to_string(members.size())});
        for (const FaceMember& m : members) text += JoinAll({"member"}, MemberFields(m));
    }
    // Six fields and the member's seven make 13. Arial at weight 400, upright, pitch 0 and matched
    // starts with match, arial, 400, 0, 0, 1 and goes on with the file.
    for (const auto& [key, answer] : a.matches) {
        const auto& [name, weight, italic, pitch] = key;
        if (!Storable(name) || !Storable(answer.second)) continue;
        text += JoinAll(
            {"match", name, std::to_string(weight), Flag(italic), std::to_string(pitch), Flag(answer.first)},
            MemberFields(answer.second));
    }
    return text + "end\n";
}

bool ReadFontCache(std::string_view text, FontCacheFile& out) {
    // Cleared at the start but filled while reading, so after a false return it can hold part of a
    // file and must not be used.
    out = FontCacheFile{};
    if (text.size() > kMaxFileBytes) return false;
    std::set<std::string> settings;
    // Non-null exactly while announced members are still to come; the next line must then be a
    // member.
    std::vector<FaceMember>* open = nullptr;  // the members entry being filled
    std::size_t wanted = 0, entries = 0;
    bool ended = false, first = true;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t eol = text.find('\n', start);
        if (eol == std::string_view::npos || ended) return false;  // cut short, or lines after the end
        const std::string_view line = text.substr(start, eol - start);
        start = eol + 1;
        // What the writer cannot store it never wrote: such a line is not ours.
        if (line.find_first_of(std::string_view("\r\0", 2)) != std::string_view::npos) return false;
        if (first) {
            if (line != kHeader) return false;
            first = false;
            continue;
        }
        if (++entries > kMaxEntries) return false;
        // These are views into text; what is kept is copied into strings below.
        const std::vector<std::string_view> f = Split(line);
        if (open && f[0] != "member") return false;  // fewer members than announced
        if (f[0] == "setting" && f.size() == 3) {
            const std::string name(f[1]);
            // A repeated name is refused here; an unknown one makes the count at the end too high.
            if (!settings.insert(name).second || (!f[2].empty() && f[2][0] != '=')) return false;
            out.settings.emplace_back(name, std::string(f[2]));
        } else if (f[0] == "stamp" && (f.size() == 3 || f.size() == 6) && AbsolutePath(f[1])) {
            FileStamp s;
            s.path = f[1];
            s.exists = f.size() == 6;
            if (!s.exists && f[2] != "-") return false;
            // Seconds may be negative, for times before 1970.
            if (s.exists &&
                (!Number(f[2], INT64_MIN / 2, INT64_MAX / 2, s.seconds) ||
                 !Number(f[3], 0, 999999999, s.nanoseconds) || !Number(f[4], 0, INT64_MAX / 2, s.size) ||
                 !Number(f[5], 0, INT64_MAX / 2, s.node)))
                return false;
            out.stamps.push_back(std::move(s));
        } else if (f[0] == "family" && f.size() == 3) {
            if (!out.answers.families.emplace(std::string(f[1]), std::string(f[2])).second) return false;
        } else if (f[0] == "members" && f.size() == 3) {
            int64_t n = 0;
            if (!Number(f[2], 0, 10000, n)) return false;
            auto [it, fresh] = out.answers.members.emplace(std::string(f[1]), std::vector<FaceMember>{});
            if (!fresh) return false;
            wanted = static_cast<std::size_t>(n);
            // A family with no members keeps its empty list and awaits no member line.
            open = wanted > 0 ? &it->second : nullptr;
        } else if (f[0] == "member" && open) {
            FaceMember m;
            if (!ReadMember(f, 1, m)) return false;
            open->push_back(std::move(m));
            // Closing the list at the announced count makes one member line too many fall through
            // to the refusal below.
            if (open->size() == wanted) open = nullptr;
        } else if (f[0] == "match" && f.size() == 13) {
            int64_t weight = 0, pitch = 0;
            bool italic = false, ok = false;
            FaceMember m;
            // The ranges match the types of the key, so the casts below lose nothing.
            if (!Number(f[2], INT32_MIN, INT32_MAX, weight) || !Bit(f[3], italic) ||
                !Number(f[4], 0, 255, pitch) || !Bit(f[5], ok) || !ReadMember(f, 6, m))
                return false;
            const FontAnswers::MatchKey key{std::string(f[1]), static_cast<int32_t>(weight), italic,
                                            static_cast<uint8_t>(pitch)};
            if (!out.answers.matches.emplace(key, std::make_pair(ok, std::move(m))).second) return false;
        } else if (f[0] == "end" && f.size() == 1) {
            ended = true;
        } else {
            return false;
        }
    }
    // Every setting that decides fontconfig's configuration, and something to check against.
    return ended && !open && settings.size() == FontCacheSettingNames().size() &&
           std::all_of(FontCacheSettingNames().begin(), FontCacheSettingNames().end(),
                       [&](const char* n) { return settings.count(n) == 1; }) &&
           !out.stamps.empty();
}

// Any failure of stat counts as missing. Links are followed. A folder's modification time changes
// when an entry is added or removed, which is how a new file in it shows.
FileStamp StampOf(const std::string& path) {
    FileStamp s;
    s.path = path;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.seconds = st.st_mtim.tv_sec;
    s.nanoseconds = st.st_mtim.tv_nsec;
    s.size = st.st_size;
    s.node = static_cast<int64_t>(st.st_ino);
    return s;
}

// An empty list of settings or stamps would hold trivially; ReadFontCache refuses such files
// beforehand.
bool FontCacheHolds(const FontCacheFile& file) {
    for (const auto& [name, value] : file.settings)
        if (Setting(name.c_str()) != value) return false;
    for (const FileStamp& s : file.stamps)
        if (!(StampOf(s.path) == s)) return false;
    return true;
}

// A relative or empty variable is passed over: XDG_CACHE_HOME=cache falls through to HOME.
std::string FontCachePath() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/zcchart/fonts.cache";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.cache/zcchart/fonts.cache";
    return {};
}

bool LoadFontCacheText(const std::string& path, std::string& text) {
    // O_NOFOLLOW refuses a link as the last part of the path, and O_NONBLOCK keeps the open from
    // waiting on a pipe. The checks below use the open descriptor, so they concern the very file
    // that is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_size >= 0 &&
              static_cast<std::size_t>(st.st_size) <= kMaxFileBytes;
    if (ok) {
        text.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (ok && got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            // A read may return less than asked, hence the loop; 0 means the file became shorter
            // after fstat and fails the load.
            ok = n > 0;
            if (ok) got += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return ok;
}

// Results of mkdir are ignored because folders that exist already fail too; a folder that could
// not be made shows when mkstemp fails.
bool SaveFontCacheText(const std::string& path, const std::string& text) {
    // The folders below the cache folder are made as the user's own.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    // In the same folder as the target, so the rename stays within one file system and replaces
    // the old file in one step.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    std::size_t put = 0;
    bool ok = true;
    while (ok && put < text.size()) {
        const ssize_t n = ::write(fd, text.data() + put, text.size() - put);
        ok = n > 0;
        if (ok) put += static_cast<std::size_t>(n);
    }
    // close comes first in the expression so that it also runs after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    // On failure only the temporary file goes; the old cache file stays as it was.
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace pl::fonts
