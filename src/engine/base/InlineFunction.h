// A callable kept inside its owner: a lambda that fits (up to `Size` bytes of captures, movable
// without throwing) lives in the buffer, so storing a callback costs no allocation. Larger
// callables still work and go to the heap. Tweens keep their getters, setters and completions
// in these, so starting a tween allocates nothing once the pool has grown.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace lullwick {

template <class Signature, std::size_t Size = 48>
class InlineFunction;

// The buffer holds either the callable itself or a pointer to it on the heap, and ops_ points to
// the function table that knows which. A null ops_ means empty, and the buffer is then not read.
template <class R, class... A, std::size_t Size>
class InlineFunction<R(A...), Size> {
  public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}
    // InlineFunction itself is excluded, so that copying a non-const one picks the copy
    // constructor instead of wrapping it in another layer.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, A...>)
    InlineFunction(F&& f) {
        using D = std::decay_t<F>;
        if constexpr (std::is_constructible_v<bool, const D&>) {
            if (!static_cast<bool>(f)) return;  // an empty std::function or a null pointer
        }
        if constexpr (kFits<D>) {
            ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
            ops_ = &kInline<D>;
        } else {
            *reinterpret_cast<D**>(buffer_) = new D(std::forward<F>(f));
            ops_ = &kHeap<D>;
        }
    }
    InlineFunction(const InlineFunction& other) : ops_(other.ops_) {
        // If the copy throws, the destructor does not run for this half-built object, so ops_ may
        // be set beforehand.
        if (ops_) ops_->copy(other.buffer_, buffer_);
    }
    InlineFunction(InlineFunction&& other) noexcept : ops_(other.ops_) {
        // The table's move also destroys the source's callable, so the source is only marked
        // empty. Calling Reset on it would destroy the callable twice.
        if (ops_) ops_->move(other.buffer_, buffer_), other.ops_ = nullptr;
    }
    InlineFunction& operator=(const InlineFunction& other) {
        // The copy is made in a temporary first, so a throwing copy leaves the current callable in
        // place.
        if (this != &other) *this = InlineFunction(other);
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        // Without this check, Reset would destroy the very callable about to be moved.
        if (this == &other) return *this;
        Reset();
        ops_ = other.ops_;
        if (ops_) ops_->move(other.buffer_, buffer_), other.ops_ = nullptr;
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Needs a non-empty function, as ops_ is followed unchecked. Test with operator bool first.
    R operator()(A... args) const { return ops_->call(buffer_, std::forward<A>(args)...); }

  private:
    // One constant table per callable type. Each holds a copy function, so even a callable that is
    // only moved must be copyable.
    struct Ops {
        R (*call)(void*, A&&...);
        void (*move)(void* from, void* to) noexcept;
        void (*copy)(const void* from, void* to);
        void (*destroy)(void*) noexcept;
    };
    // With the default size, a lambda capturing six 8-byte pointers (48 bytes) fits and one
    // capturing seven (56) goes to the heap. A throwing move is ruled out because moves here are
    // noexcept.
    template <class D>
    static constexpr bool kFits = sizeof(D) <= Size &&
                                  alignof(D) <= alignof(std::max_align_t) &&
                                  std::is_nothrow_move_constructible_v<D>;
    template <class D>
    static constexpr Ops kInline{
        [](void* p, A&&... args) -> R { return (*static_cast<D*>(p))(std::forward<A>(args)...); },
        [](void* from, void* to) noexcept {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](const void* from, void* to) { ::new (to) D(*static_cast<const D*>(from)); },
        [](void* p) noexcept { static_cast<D*>(p)->~D(); },
    };
    // Moving passes on the pointer alone, so it neither allocates nor touches the callable;
    // copying allocates a new one.
    template <class D>
    static constexpr Ops kHeap{
        [](void* p, A&&... args) -> R { return (**static_cast<D**>(p))(std::forward<A>(args)...); },
        [](void* from, void* to) noexcept { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](const void* from, void* to) {
            *static_cast<D**>(to) = new D(**static_cast<D* const*>(from));
        },
        [](void* p) noexcept { delete *static_cast<D**>(p); },
    };
    void Reset() {
        if (ops_) ops_->destroy(buffer_), ops_ = nullptr;
    }

    // Mutable because the const call operator may run a callable that changes its own captures.
    alignas(std::max_align_t) mutable unsigned char buffer_[Size];
    const Ops* ops_ = nullptr;
};

}  // namespace lullwick
