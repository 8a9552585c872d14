// Doubly linked list of counted references; the type of every object's dependents and subjects lists.
#pragma once

#include "framework/objects/collection.h"
#include "support/constants.h"

class ZcList : public ZcCollection {
    ZC_DECLARE_CLASS(ZcList)

  private:
    struct Node {
        Node* next;
        Node* prev;
        ZcObject* item;
    };

  public:
    ZcList() = default;
    ZcList(const ZcList&) = delete;
    ZcList& operator=(const ZcList&) = delete;
    ~ZcList() override;

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }

    [[nodiscard]] int32_t Add(ZcObject* object, ZcPosition* pos) override;
    ZcObject* GetAt(ZcPosition pos) const override;
    ZcObject* GetHead(ZcPosition* pos) const override;
    ZcObject* GetTail(ZcPosition* pos) const override;
    ZcObject* GetNext(ZcPosition* pos) const override;
    ZcObject* GetPrev(ZcPosition* pos) const override;
    [[nodiscard]] int32_t Remove(ZcObject* object, ZcObject** out) override;
    void RemoveAll() override;
    [[nodiscard]] int32_t RemoveAt(ZcPosition pos, ZcObject** out) override;

    [[nodiscard]] virtual int32_t CompareContents(const ZcList* other) const;                         // 35
    [[nodiscard]] virtual int32_t AddHead(ZcObject* object, ZcPosition* pos);                         // 36
    [[nodiscard]] virtual int32_t AddHeadAll(ZcList* other);                                          // 37
    [[nodiscard]] virtual int32_t InsertAfter(ZcPosition where, ZcObject* object, ZcPosition* pos);   // 38
    [[nodiscard]] virtual int32_t InsertBefore(ZcPosition where, ZcObject* object, ZcPosition* pos);  // 39

    ZcPosition FindFrom(const ZcObject* object, ZcPosition start) const;
    [[nodiscard]] int32_t AppendList(ZcList* other);

    // A walk from head to tail that survives changes made while it runs: an entry removed before it is
    // reached is skipped, an entry added after the current one is reached. Holds a reference to the list.
    class Walk {
      public:
        explicit Walk(ZcList* list);
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ZcObject* Next();

      private:
        friend class ZcList;
        ZcList* list_;
        Walk* outer_;
        Node* current_ = nullptr;
        Node* resume_ = nullptr;  // successor of a current entry that was removed
        bool started_ = false;
        bool currentGone_ = false;
    };

  private:
    static Node* ToNode(ZcPosition pos) { return reinterpret_cast<Node*>(pos); }
    static ZcPosition ToPos(Node* node) { return reinterpret_cast<ZcPosition>(node); }

    [[nodiscard]] int32_t Link(ZcObject* object, Node* before, ZcPosition* pos);  // before null: at the tail
    ZcObject* Unlink(Node* node);

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    Walk* walks_ = nullptr;
};
