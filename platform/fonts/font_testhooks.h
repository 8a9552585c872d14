// Hooks for tests and benchmarks of the font area. Not part of what a host needs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pl::fonts::testing {

// Adds a font file to fontconfig's application fonts, accepting the family even where the system's
// configuration rejects its kind (bitmap faces), and forgets every cached match.
bool AddFontFile(const std::string& path, const std::string& family);

// Keeps the listing of families to these (those installed among them), so pictures of font lists are
// the same on every machine; an empty list lists every installed family again.
void ListOnlyFamilies(std::vector<std::string> families);

// Forgets every cached match and loaded face, so the next realisation asks fontconfig and the disk again.
void ClearCaches();

// Forgets every cached name, family and match.
void ClearMatchCaches();

// Forgets the answers and reads the font cache file again at the next lookup.
void ReloadFontCacheFile();
// Writes the font cache file now when fontconfig gave answers it does not hold; true when it holds them.
bool SaveFontCacheFile();
// How many answers fontconfig gave in this process.
int FontconfigLookups();

// True when an installed scalable face has the character (tests that need one skip without it).
bool AnyFaceHas(uint32_t code_point);

}  // namespace pl::fonts::testing
