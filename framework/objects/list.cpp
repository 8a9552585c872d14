/*
 * Keeps counted references in a doubly linked chain whose positions are the node pointers
 * themselves, so a position is good only until its entry is removed. Insertions end in Link and
 * removals in Unlink, which keep the end pointers, the count and the running walks in step. Link
 * takes a reference to the item, and Unlink passes that reference on to its caller. Running walks
 * are chained from walks_, newest first, so that both can correct them.
 */
#include "framework/objects/list.h"

#include "framework/objects/stored_level.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcList, 1, &ZcMakeDefault<ZcList>, &ZcCollection::ClassInfo)

ZcList::~ZcList() {
    RemoveAll();
}

// Every insertion goes through here so that running walks see it.
int32_t ZcList::Link(ZcObject* object, Node* before, ZcPosition* pos) {
    if (!object) return ZcError(ZC_E_RANGE);
    // Allocated before anything is linked, so a failure leaves the list as it was.
    Node* node = static_cast<Node*>(ZcNewGuarded(sizeof(Node)));
    if (!node) return ZcError(ZC_E_NOMEMORY);
    node->item = object;
    node->next = before;
    // With no node to go before, the new one follows the old tail; in an empty list that is null,
    // and both end pointers then come to the new node.
    node->prev = before ? before->prev : tail_;
    (node->prev ? node->prev->next : head_) = node;
    (before ? before->prev : tail_) = node;
    object->AddRef();
    ++count_;
    // A walk whose current entry was removed waits at that entry's successor. A node put in just
    // ahead of the successor is moved into its place, so the walk still reaches it: with B removed
    // from A B C, adding X before C makes X the next stop. At the tail both sides are null and
    // match as well.
    for (Walk* w = walks_; w; w = w->outer_)
        if (w->currentGone_ && w->resume_ == node->next) w->resume_ = node;
    if (pos) *pos = ToPos(node);
    return ZC_OK;
}

// Unlinks and frees a node; answers its item, whose reference passes to the caller.
ZcObject* ZcList::Unlink(Node* node) {
    // Walks are corrected while the node's links are still intact, because the node is freed
    // below.
    for (Walk* w = walks_; w; w = w->outer_) {
        if (w->current_ == node) {
            w->current_ = nullptr;
            w->currentGone_ = true;
            w->resume_ = node->next;
        } else if (w->currentGone_ && w->resume_ == node) {
            // The waiting successor is going too, so the walk moves one further: in A B C D with B
            // and then C removed, it resumes at D.
            w->resume_ = node->next;
        }
    }
    (node->prev ? node->prev->next : head_) = node->next;
    (node->next ? node->next->prev : tail_) = node->prev;
    ZcObject* item = node->item;
    ZcFreeGuarded(node);
    --count_;
    return item;
}

int32_t ZcList::Add(ZcObject* object, ZcPosition* pos) {
    return Link(object, nullptr, pos);
}

int32_t ZcList::AddHead(ZcObject* object, ZcPosition* pos) {
    return Link(object, head_, pos);
}

int32_t ZcList::InsertAfter(ZcPosition where, ZcObject* object, ZcPosition* pos) {
    if (!head_ || !where) return ZcError(ZC_E_NOTFOUND);
    return Link(object, ToNode(where)->next, pos);
}

int32_t ZcList::InsertBefore(ZcPosition where, ZcObject* object, ZcPosition* pos) {
    if (!head_ || !where) return ZcError(ZC_E_NOTFOUND);
    return Link(object, ToNode(where), pos);
}

int32_t ZcList::AddHeadAll(ZcList* other) {
    if (!other) return ZcError(ZC_E_RANGE);
    // Walking from the tail and adding each at the head keeps the other's order in front. The walk
    // stops after the other's original count, so adding a list to itself ends.
    int32_t remaining = other->count_;
    for (Node* n = other->tail_; n && remaining > 0; --remaining) {
        // Read before AddHead, which changes the prev link of the old head. Adding 1 2 in front of
        // 3 gives 2 3, then 1 2 3.
        Node* prev = n->prev;
        const int32_t status = AddHead(n->item, nullptr);
        // Items added before a failure stay in the list.
        if (status != ZC_OK) return status;
        n = prev;
    }
    return ZC_OK;
}

int32_t ZcList::AppendList(ZcList* other) {
    if (!other) return ZcError(ZC_E_RANGE);
    int32_t remaining = other->count_;
    for (Node* n = other->head_; n && remaining > 0; n = n->next, --remaining) {
        const int32_t status = Add(n->item, nullptr);
        if (status != ZC_OK) return status;
    }
    return ZC_OK;
}

ZcObject* ZcList::GetAt(ZcPosition pos) const {
    return pos && head_ ? ToNode(pos)->item : nullptr;
}

ZcObject* ZcList::GetHead(ZcPosition* pos) const {
    // An empty list leaves the caller's position untouched.
    if (!head_) return nullptr;
    if (pos) *pos = ToPos(head_);
    return head_->item;
}

ZcObject* ZcList::GetTail(ZcPosition* pos) const {
    if (!tail_) return nullptr;
    if (pos) *pos = ToPos(tail_);
    return tail_->item;
}

ZcObject* ZcList::GetNext(ZcPosition* pos) const {
    if (!pos) return nullptr;
    // A null position starts at the head, and running off the end makes it null again, so a loop
    // must stop at the null item.
    Node* n = *pos ? ToNode(*pos)->next : head_;
    *pos = ToPos(n);
    return n ? n->item : nullptr;
}

ZcObject* ZcList::GetPrev(ZcPosition* pos) const {
    // Unlike GetNext, a null position does not start a walk here; begin with GetTail.
    if (!pos || !*pos) return nullptr;
    Node* n = ToNode(*pos)->prev;
    *pos = ToPos(n);
    return n ? n->item : nullptr;
}

int32_t ZcList::Remove(ZcObject* object, ZcObject** out) {
    if (out) *out = nullptr;
    if (!object) return ZcError(ZC_E_NOTFOUND);
    for (Node* n = head_; n; n = n->next) {
        // Matches the object itself, not an equal one, and takes out only the first occurrence.
        if (n->item == object) {
            HandOut(Unlink(n), out);
            return ZC_OK;
        }
    }
    return ZcError(ZC_E_NOTFOUND);
}

int32_t ZcList::RemoveAt(ZcPosition pos, ZcObject** out) {
    if (out) *out = nullptr;
    if (!head_ || !pos) return ZcError(ZC_E_NOTFOUND);
    HandOut(Unlink(ToNode(pos)), out);
    return ZC_OK;
}

void ZcList::RemoveAll() {
    while (head_) {
        // The entry is out of the list before its item is released, and head_ is read afresh each
        // round, so a release that changes the list meets a consistent chain.
        ZcObject* item = Unlink(head_);
        item->Release();
    }
}

ZcPosition ZcList::FindFrom(const ZcObject* object, ZcPosition start) const {
    if (!object || !head_) return nullptr;
    // The start entry itself is tested too, so a search for the next match must begin one past the
    // last.
    for (Node* n = start ? ToNode(start) : head_; n; n = n->next)
        if (object->IsEqual(n->item) > 0) return ToPos(n);
    return nullptr;
}

int32_t ZcList::CompareContents(const ZcList* other) const {
    if (!other) return 1;
    const Node* a = head_;
    const Node* b = other->head_;
    for (; a && b; a = a->next, b = b->next) {
        const int32_t r = a->item->Compare(b->item);
        if (r != 0) return r;
    }
    return count_ != other->count_ ? -1 : 0;
}

int32_t ZcList::Compare(const ZcObject* other) const {
    if (!other) return 1;
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    if (byClass != 0) return byClass;
    return CompareContents(static_cast<const ZcList*>(other));
}

int32_t ZcList::IsEqual(const ZcObject* other) const {
    if (!other || GetClass()->Compare(other->GetClass()) != 0) return 0;
    const auto* list = static_cast<const ZcList*>(other);
    if (list->count_ != count_) return 0;
    for (const Node *a = head_, *b = list->head_; a && b; a = a->next, b = b->next)
        if (a->item->IsEqual(b->item) <= 0) return 0;
    return 1;
}

ZcObject* ZcList::Clone() const {
    auto* copy = new (std::nothrow) ZcList;
    if (!copy) return nullptr;
    // The copy is shallow: both lists share the items, each with its own references.
    if (copy->AppendList(const_cast<ZcList*>(this)) != ZC_OK) {
        // Gives back the references taken before the failure.
        copy->Release();
        return nullptr;
    }
    return copy;
}

ZcList::Walk::Walk(ZcList* list) : list_(list), outer_(list->walks_) {
    // The reference keeps the list alive even if its other owners let go during the walk.
    list_->AddRef();
    list_->walks_ = this;
}

ZcList::Walk::~Walk() {
    // Searches the whole chain, so walks need not end in the reverse order of their start.
    for (Walk** w = &list_->walks_; *w; w = &(*w)->outer_) {
        if (*w == this) {
            *w = outer_;
            break;
        }
    }
    // Comes last, since it may destroy the list whose chain was just edited.
    list_->Release();
}

ZcObject* ZcList::Walk::Next() {
    Node* n;
    if (!started_) {
        started_ = true;
        n = list_->head_;
    } else {
        // After a removal the walk takes the kept successor, otherwise the current node's link as
        // it is now, which includes later additions. Once it has ended, it keeps answering null.
        n = currentGone_ ? resume_ : (current_ ? current_->next : nullptr);
    }
    current_ = n;
    currentGone_ = false;
    resume_ = nullptr;
    return n ? n->item : nullptr;
}

// Stored form: the ZcCollection level, then the items from head to tail as object references.
int32_t ZcList::WriteBody(ZcArchive& ar) {
    int32_t status = ZcCollection::Write(ar);
    // Stops at the first archive error and passes that status on to ZcEndLevel.
    for (Node* n = head_; n && status == ZC_OK; n = n->next) {
        ar.WriteObject(n->item);
        status = ar.GetError();
    }
    return ZcEndLevel(ar, status);
}

// A null reference read back is refused.
int32_t ZcList::ReadBody(ZcArchive& ar, int32_t) {
    return ReadAddedItems(ar);
}

int32_t ZcList::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcList::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
