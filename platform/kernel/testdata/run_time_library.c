/* A library for the run-time loading tests, built in three forms: the plain sample, and the
   spreadsheet library (a table of cells) with all of its entries or without its last one. */
#include <stdint.h>

#define EXPORT __attribute__((visibility("default")))

#ifdef SAMPLE_LIBRARY
EXPORT int32_t ZcSampleAnswer(void) {
    return 42;
}
#else
#include <string.h>

/* The spreadsheet: a table of cells the tests fill through the LedgerTest entries. */
enum { kSide = 128, kValueBytes = 256 };
struct Cell {
    int32_t type;
    char value[kValueBytes];
};
struct CellRequest {
    int32_t count, row, column;
};
static struct Cell cells[kSide][kSide];
static int32_t refuseNew;
static int32_t reads;
static int32_t links;
static char firstText[64], secondText[64];
static uint32_t linkMessage;

EXPORT void LedgerTestReset(void) {
    memset(cells, 0, sizeof cells);
    refuseNew = reads = links = 0;
}
/* type 1 takes the number, 2 the text (copied whole, even without its zero), 4 the flag. */
EXPORT void LedgerTestSetCell(int32_t row, int32_t column, int32_t type, double number, const char* text) {
    struct Cell* cell;
    if (row < 0 || column < 0 || row >= kSide || column >= kSide) return;
    cell = &cells[row][column];
    memset(cell, 0, sizeof *cell);
    cell->type = type;
    if (type == 1) memcpy(cell->value, &number, sizeof number);
    if (type == 2 && text) memcpy(cell->value, text, strnlen(text, kValueBytes));
    if (type == 4) {
        int32_t flag = number != 0.0;
        memcpy(cell->value, &flag, sizeof flag);
    }
}
EXPORT void LedgerTestRefuseNew(int32_t code) {
    refuseNew = code;
}
/* Cells read so far, and links held now. */
EXPORT int32_t LedgerTestReads(void) {
    return reads;
}
EXPORT int32_t LedgerTestLinks(void) {
    return links;
}
EXPORT const char* LedgerTestLinkText(int32_t which) {
    return which == 0 ? firstText : secondText;
}
EXPORT uint32_t LedgerTestMessage(void) {
    return linkMessage;
}

EXPORT int32_t SSLinkNew(const char* a, const char* b, void* window, uint32_t message, int32_t* id) {
    (void)window;
    if (refuseNew) return refuseNew;
    strncpy(firstText, a ? a : "", sizeof firstText - 1);
    strncpy(secondText, b ? b : "", sizeof secondText - 1);
    linkMessage = message;
    ++links;
    if (id) *id = 7;
    return 0;
}
EXPORT int32_t SSLinkGetData(int32_t id, void* request, void* answer) {
    const struct CellRequest* asked = (const struct CellRequest*)request;
    if (id != 7) return 1;
    if (!asked || !answer) return 0;
    ++reads;
    if (asked->row < 1 || asked->column < 1 || asked->row > kSide || asked->column > kSide) return 2;
    memcpy(answer, &cells[asked->row - 1][asked->column - 1], sizeof(struct Cell));
    return 0;
}
#ifndef WITHOUT_DELETE
EXPORT int32_t SSLinkDelete(int32_t id) {
    if (id != 7) return 1;
    --links;
    return 0;
}
#endif
#endif
