// Trigger contacts: the physics step of Physics2D.
#include <box2d/b2_dynamic_tree.h>
#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"

namespace lullwick {

void Physics2D::Step() {
    // Pointer events earlier in this frame may have moved things: bring the tree up to date,
    // then look for new neighbours of the boxes that moved.
    Sync(/*force=*/true);
    std::vector<PairKey> found;
    for (SlotId id : std::exchange(moved_, {})) {
        auto* a = static_cast<Collider2D*>(engine_.ResolveComponent(id));
        if (a == nullptr) continue;
        const b2AABB& fat = tree_->GetFatAABB(a->proxy_);
        for (Collider2D* b : Candidates({fat.lowerBound.x, fat.lowerBound.y},
                                        {fat.upperBound.x, fat.upperBound.y})) {
            if (&a->Object() == &b->Object()) continue;  // an object never touches itself
            if (a->Is3D() != b->Is3D()) continue;         // nor does a 3D box a 2D collider
            uint64_t ka = a->Id().Key(), kb = b->Id().Key();
            found.push_back(ka < kb ? PairKey{ka, kb} : PairKey{kb, ka});
        }
    }
    // The near pairs stay a sorted list without repeats: the new ones are merged in.
    if (!found.empty()) {
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        std::vector<PairKey> merged;
        merged.reserve(nearPairs_.size() + found.size());
        std::set_union(nearPairs_.begin(), nearPairs_.end(), found.begin(), found.end(),
                       std::back_inserter(merged));
        nearPairs_.swap(merged);
    }

    // The overlaps of this moment, each pair once, in slot order.
    std::vector<std::pair<PairKey, Contact>> now;
    size_t kept = 0;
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
        if (!Usable(*a) || !Usable(*b)) continue;
        nearPairs_[kept++] = key;
        bool trigger = a->isTrigger || b->isTrigger;
        if (!trigger && a->Is3D()) continue;  // solid 3D boxes only matter to triggers
        // Two colliders that both kept their footprints since the last step still meet exactly
        // when they met then.
        bool known = !a->movedSinceStep_ && !b->movedSinceStep_;
        if (known ? contacts_.count(key) == 0 : !Collider2D::Overlap(a->shape_, b->shape_)) continue;
        now.emplace_back(key, Contact{a->Id(), b->Id(), trigger});
    }
    nearPairs_.resize(kept);
    for (Collider2D* c : colliders_) c->movedSinceStep_ = false;

    using Kind = ContactKind;
    struct Event {
        Kind kind;
        Contact contact;
        PairKey key;
    };
    std::vector<Event> events;
    events.reserve(order_.size() + now.size());
    std::vector<PairKey> nextOrder;
    nextOrder.reserve(order_.size() + now.size());
    // `now` is in key order: the contacts of the last step are looked up in it, and the list
    // of contacts is brought up to date in place.
    auto meetsNow = [&](const PairKey& key) {
        auto it = std::lower_bound(now.begin(), now.end(), key,
                                   [](const auto& entry, const PairKey& k) { return entry.first < k; });
        return it != now.end() && it->first == key;
    };
    for (const PairKey& key : order_) {
        Contact old = contacts_.at(key);
        if (!meetsNow(key)) {
            if (old.trigger) events.push_back({Kind::Exit, old, key});
            contacts_.erase(key);
        } else {
            nextOrder.push_back(key);
            if (old.trigger) events.push_back({Kind::Stay, old, key});
        }
    }
    for (auto& [key, c] : now) {
        if (!contacts_.emplace(key, c).second) continue;  // it met already
        nextOrder.push_back(key);
        events.push_back({c.trigger ? Kind::Enter : Kind::Collide, c, key});
    }
    // Exits first, then beginnings, then stays, as one step's news.
    std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        auto rank = [](Kind k) { return k == Kind::Exit ? 0 : (k == Kind::Stay ? 2 : 1); };
        return rank(x.kind) < rank(y.kind);
    });
    order_ = std::move(nextOrder);
    CountContacts();

    for (const Event& e : events) {
        auto* a = static_cast<Collider2D*>(engine_.ResolveComponent(e.contact.a));
        auto* b = static_cast<Collider2D*>(engine_.ResolveComponent(e.contact.b));
        if (e.kind == Kind::Exit) {
            // A destroyed collider's contacts ended when it went (Remove).
            if (a != nullptr && b != nullptr) {
                Deliver(*a, *b, e.kind);
                Deliver(*b, *a, e.kind);
            }
            continue;
        }
        // An earlier callback of this step disabled, deactivated or destroyed one of them: the
        // news is stale. A beginning that is dropped is forgotten, so it begins anew later.
        if (a == nullptr || b == nullptr || !Usable(*a) || !Usable(*b)) {
            if (e.kind == Kind::Enter || e.kind == Kind::Collide) {
                contacts_.erase(e.key);
                std::erase(order_, e.key);
                CountContacts();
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

void Physics2D::CountContacts() {
    for (Collider2D* c : colliders_) c->contacts_ = 0;
    for (auto& [key, contact] : contacts_) {
        for (SlotId id : {contact.a, contact.b}) {
            if (auto* c = static_cast<Collider2D*>(engine_.ResolveComponent(id))) ++c->contacts_;
        }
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
    std::vector<Contact> ended;
    for (const PairKey& k : order_) {
        if (k.first == key || k.second == key) ended.push_back(contacts_.at(k));
    }
    std::erase_if(order_, [&](const PairKey& k) { return k.first == key || k.second == key; });
    std::erase_if(contacts_, [&](auto& entry) {
        return entry.first.first == key || entry.first.second == key;
    });
    CountContacts();
    for (const Contact& c : ended) {
        if (!c.trigger) continue;
        auto* other =
            static_cast<Collider2D*>(engine_.ResolveComponent(c.a.Key() == key ? c.b : c.a));
        if (other != nullptr) Deliver(*other, gone, ContactKind::Exit);
    }
}

}  // namespace lullwick
