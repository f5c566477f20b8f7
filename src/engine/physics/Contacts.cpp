// Trigger contacts: the physics step of Physics2D.
#include <box2d/b2_dynamic_tree.h>
#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"

namespace lullwick {

// The step's working lists are members, cleared rather than made anew: once they have grown to
// the scene's size a step allocates nothing. Contacts and near pairs are sorted lists walked side
// by side, and the news goes into three buckets delivered in turn.
void Physics2D::Step() {
    // Pointer events earlier in this frame may have moved things: bring the tree up to date,
    // then look for new neighbours of the boxes that moved.
    Sync(/*force=*/true);
    found_.clear();
    movedNow_.swap(moved_);
    moved_.clear();
    for (SlotId id : movedNow_) {
        auto* a = static_cast<Collider2D*>(engine_.ResolveComponent(id));
        if (a == nullptr) continue;
        const b2AABB& fat = tree_->GetFatAABB(a->proxy_);
        CandidatesInto({fat.lowerBound.x, fat.lowerBound.y}, {fat.upperBound.x, fat.upperBound.y},
                       candidates_);
        for (Collider2D* b : candidates_) {
            if (&a->Object() == &b->Object()) continue;  // an object never touches itself
            if (a->Is3D() != b->Is3D()) continue;        // nor does a 3D box a 2D collider
            uint64_t ka = a->Id().Key(), kb = b->Id().Key();
            found_.push_back(ka < kb ? PairKey{ka, kb} : PairKey{kb, ka});
        }
    }
    movedNow_.clear();
    // The near pairs stay a sorted list without repeats: the new ones are merged in.
    if (!found_.empty()) {
        std::sort(found_.begin(), found_.end());
        found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
        merged_.clear();
        std::set_union(nearPairs_.begin(), nearPairs_.end(), found_.begin(), found_.end(),
                       std::back_inserter(merged_));
        nearPairs_.swap(merged_);
    }

    // The overlaps of this moment, each pair once, in slot order. Whether a collider can touch
    // was worked out by the sync just now (usable_); no callback has run since.
    now_.clear();
    size_t kept = 0;
    size_t known = 0;  // walks the contacts (sorted too) beside the near pairs
    for (size_t i = 0; i < nearPairs_.size(); ++i) {
        PairKey key = nearPairs_[i];
        auto* a = static_cast<Collider2D*>(engine_.ResolveComponent(SlotId::FromKey(key.first)));
        auto* b = static_cast<Collider2D*>(engine_.ResolveComponent(SlotId::FromKey(key.second)));
        // A pair with a collider that has gone (its slot says so) is swept here, not at its
        // removal: a scene unloading a thousand colliders should not search the list each time.
        if (a == nullptr || b == nullptr ||
            !b2TestOverlap(tree_->GetFatAABB(a->proxy_), tree_->GetFatAABB(b->proxy_)))
            continue;
        // A pair with a side that cannot touch now is dropped; that side looks for its
        // neighbours again when it can (Sync).
        if (!a->usable_ || !b->usable_) continue;
        nearPairs_[kept++] = key;
        bool trigger = a->isTrigger || b->isTrigger;
        if (!trigger && a->Is3D()) continue;  // solid 3D boxes only matter to triggers
        // Two colliders that both kept their footprints since the last step still meet exactly
        // when they met then.
        bool still = !a->movedSinceStep_ && !b->movedSinceStep_;
        bool meets;
        if (still) {
            while (known < contacts_.size() && contacts_[known].key < key) ++known;
            meets = known < contacts_.size() && contacts_[known].key == key;
        } else {
            meets = Collider2D::Overlap(a->shape_, b->shape_);
        }
        if (meets) now_.push_back({key, Contact{a->Id(), b->Id(), trigger}});
    }
    nearPairs_.resize(kept);
    for (Collider2D* c : colliders_) c->movedSinceStep_ = false;

    using Kind = ContactKind;
    exits_.clear();
    begins_.clear();
    stays_.clear();
    // Which of the last step's contacts still meet: both lists are sorted, one walk.
    const size_t count = contacts_.size();
    byRank_.resize(count);
    stillMeets_.resize(count);
    newRank_.resize(count);
    for (size_t k = 0, j = 0; k < count; ++k) {
        byRank_[contacts_[k].rank] = static_cast<uint32_t>(k);
        while (j < now_.size() && now_[j].key < contacts_[k].key) ++j;
        stillMeets_[k] = j < now_.size() && now_[j].key == contacts_[k].key;
    }
    // Their exits and stays go in the order the contacts began; the ones that stay keep that
    // order at the front.
    uint32_t staying = 0;
    for (uint32_t rank = 0; rank < count; ++rank) {
        uint32_t k = byRank_[rank];
        const Entry& old = contacts_[k];
        if (!stillMeets_[k]) {
            if (old.contact.trigger) exits_.push_back({Kind::Exit, old.contact, old.key});
            CountChange(old.contact, -1);
        } else {
            newRank_[k] = staying++;
            if (old.contact.trigger) stays_.push_back({Kind::Stay, old.contact, old.key});
        }
    }
    // The contacts after this step are the overlaps of now; one that met already keeps what it
    // was (a trigger then is one still), a new one begins, after the ones that stay, in pair
    // order.
    nextContacts_.clear();
    uint32_t fresh = staying;
    for (size_t k = 0; const Entry& entry : now_) {
        while (k < count && contacts_[k].key < entry.key) ++k;
        if (k < count && contacts_[k].key == entry.key) {
            nextContacts_.push_back(contacts_[k]);
            nextContacts_.back().rank = newRank_[k];
            continue;
        }
        nextContacts_.push_back(entry);
        nextContacts_.back().rank = fresh++;
        CountChange(entry.contact, +1);
        begins_.push_back(
            {entry.contact.trigger ? Kind::Enter : Kind::Collide, entry.contact, entry.key});
    }
    contacts_.swap(nextContacts_);

    // Exits first, then beginnings, then stays, as one step's news.
    for (const Event& e : exits_) {
        // A destroyed collider's contacts ended when it went (Remove).
        auto* a = static_cast<Collider2D*>(engine_.ResolveComponent(e.contact.a));
        auto* b = static_cast<Collider2D*>(engine_.ResolveComponent(e.contact.b));
        if (a != nullptr && b != nullptr) {
            Deliver(*a, *b, e.kind);
            Deliver(*b, *a, e.kind);
        }
    }
    for (const std::vector<Event>* bucket : {&begins_, &stays_}) {
        for (const Event& e : *bucket) {
            auto* a = static_cast<Collider2D*>(engine_.ResolveComponent(e.contact.a));
            auto* b = static_cast<Collider2D*>(engine_.ResolveComponent(e.contact.b));
            // An earlier callback of this step disabled, deactivated or destroyed one of them:
            // the news is stale. A beginning that is dropped is forgotten, so it begins anew
            // later.
            if (a == nullptr || b == nullptr || !Usable(*a) || !Usable(*b)) {
                if (e.kind == Kind::Enter || e.kind == Kind::Collide) {
                    Forget(e.key);
                    // Forgotten, it is tested again at the next step and begins anew there.
                    for (Collider2D* c : {a, b}) {
                        if (c != nullptr) c->movedSinceStep_ = true;
                    }
                }
                continue;
            }
            Deliver(*a, *b, e.kind);
            Deliver(*b, *a, e.kind);
        }
    }
}

// A contact dropped outside the step's own bookkeeping (stale news of a beginning); the ones
// that began after it move up one place.
void Physics2D::Forget(const PairKey& key) {
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                               [](const Entry& entry, const PairKey& k) { return entry.key < k; });
    if (it == contacts_.end() || it->key != key) return;
    CountChange(it->contact, -1);
    uint32_t rank = it->rank;
    contacts_.erase(it);
    for (Entry& entry : contacts_) entry.rank -= entry.rank > rank ? 1 : 0;
}

void Physics2D::CountChange(const Contact& c, int by) {
    for (SlotId id : {c.a, c.b}) {
        if (auto* collider = static_cast<Collider2D*>(engine_.ResolveComponent(id)))
            collider->contacts_ += by;
    }
}

void Physics2D::Deliver(Collider2D& self, Collider2D& other, ContactKind kind) {
    if (!self.Object().HasBehaviour()) return;  // most targets: a sprite and a box
    self.Object().ForEachBehaviour(
        [&](Behaviour& b) {
            switch (kind) {
                case ContactKind::Exit:
                    b.OnTriggerExit(other);
                    break;
                case ContactKind::Enter:
                    b.OnTriggerEnter(other);
                    break;
                case ContactKind::Stay:
                    b.OnTriggerStay(other);
                    break;
                case ContactKind::Collide:
                    b.OnCollisionEnter(other);
                    break;
            }
        },
        "contact");
}

// A collider leaving the world ends its contacts now, while the other side can still be told
// who it was touching.
void Physics2D::EndContactsOf(Collider2D& gone) {
    if (gone.contacts_ == 0) return;  // the common case, and a scene unload's
    uint64_t key = gone.Id().Key();
    auto involves = [key](const PairKey& k) { return k.first == key || k.second == key; };
    // Its contacts in the order they began; the others close ranks behind them.
    std::vector<std::pair<uint32_t, Contact>> ranked;
    for (const Entry& entry : contacts_) {
        if (involves(entry.key)) ranked.emplace_back(entry.rank, entry.contact);
    }
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    std::erase_if(contacts_, [&](const Entry& entry) { return involves(entry.key); });
    for (Entry& entry : contacts_) {
        auto before = std::lower_bound(ranked.begin(), ranked.end(), entry.rank,
                                       [](const auto& x, uint32_t r) { return x.first < r; });
        entry.rank -= static_cast<uint32_t>(before - ranked.begin());
    }
    std::vector<Contact> ended;
    for (const auto& [rank, c] : ranked) ended.push_back(c);
    for (const Contact& c : ended) CountChange(c, -1);
    gone.contacts_ = 0;
    for (const Contact& c : ended) {
        if (!c.trigger) continue;
        auto* other =
            static_cast<Collider2D*>(engine_.ResolveComponent(c.a.Key() == key ? c.b : c.a));
        if (other != nullptr) Deliver(*other, gone, ContactKind::Exit);
    }
}

}  // namespace lullwick
