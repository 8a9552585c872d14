// The format codes the Format Code pages offer: categories in resource order, each with its codes,
// the regional forms in place of the system placeholders and every code listed once. Built at the
// first use and shared by every page.
#pragma once

#include <string>
#include <vector>

struct ZcFormatCodeTables {
    std::vector<std::string> categories;
    std::vector<std::vector<std::string>> codes;  // one row per category

    // Category and position of the first code equal to `code`; category 0 and position -1 for an empty
    // code or one that is not listed.
    void Find(const std::string& code, int* category, int* position) const;
    // The codes a category's list shows: its own, or every code for category 0 ("General").
    std::vector<std::string> Listed(int category) const;

    // Reads the tables from the string resources starting at `firstId`, up to `lastId`.
    static ZcFormatCodeTables Build(int firstId, int lastId);
    static const ZcFormatCodeTables& Shared();
};
