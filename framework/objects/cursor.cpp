/*
 * Ties ZcCursor into the class system; NewInstance answers null when memory runs out.
 */
#include "framework/objects/cursor.h"

ZC_IMPLEMENT_CLASS(ZcCursor, 1, &ZcMakeDefault<ZcCursor>, &ZcObject::ClassInfo)

ZcObject* ZcCursor::NewInstance() const {
    return new (std::nothrow) ZcCursor();
}
