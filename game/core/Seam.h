#pragma once
// The slot of one seam: a call a lower folder makes into a higher one. The higher folder's
// implementation is wired in from game/boot; until then (and in a fresh test world) calls go to
// the interface's null object, which logs what it skipped and answers a neutral value.
//
// A seam interface I declares `static std::unique_ptr<I> MakeNull();`, defined beside its null
// object (NullXSeam.cpp). Callers write Seam<I>::Get().Call(...).
#include <memory>

#include "core/Singleton.h"

template <typename I>
class Seam : public Singleton<Seam<I>> {
  public:
    static I& Get() {
        auto& s = Seam::Instance();
        return s.m_impl ? *s.m_impl : *s.m_null;
    }
    // nullptr puts the null object back.
    static void Set(I* impl) { Seam::Instance().m_impl = impl; }
    // Puts the null object back if impl is still wired; never creates the slot.
    static void Unset(const I* impl) {
        if (Seam::HasInstance() && Seam::Instance().m_impl == impl)
            Seam::Instance().m_impl = nullptr;
    }
    // The wired implementation, nullptr when none; never creates the slot.
    static I* Wired() { return Seam::HasInstance() ? Seam::Instance().m_impl : nullptr; }

  private:
    friend class Singleton<Seam<I>>;
    Seam() : m_null(I::MakeNull()) {}

    I* m_impl = nullptr;
    std::unique_ptr<I> m_null;
};
