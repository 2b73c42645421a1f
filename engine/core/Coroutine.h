#pragma once
// The C++20 coroutine library names on every standard library the game builds with. libc++
// before 14 (emscripten 3.1 ships 13) has them only as std::experimental, which clang 14 both
// warns about (an error here) and refuses to mix with std names. There the few names the
// routines use are defined from the compiler's builtins, as later libc++ versions do.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <cstddef>
#include <functional>
#include <memory>

namespace std {

template <class R, class = void>
struct __bs_coroutine_traits {};
template <class R>
struct __bs_coroutine_traits<R, void_t<typename R::promise_type> > {
    using promise_type = typename R::promise_type;
};
template <class R, class... Args>
struct coroutine_traits : __bs_coroutine_traits<R> {};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    constexpr void* address() const noexcept { return m_frame; }
    static constexpr coroutine_handle from_address(void* addr) noexcept {
        coroutine_handle h;
        h.m_frame = addr;
        return h;
    }
    constexpr explicit operator bool() const noexcept { return m_frame != nullptr; }
    bool done() const { return __builtin_coro_done(m_frame); }
    void operator()() const { resume(); }
    void resume() const { __builtin_coro_resume(m_frame); }
    void destroy() const { __builtin_coro_destroy(m_frame); }

  protected:
    void* m_frame = nullptr;
};

template <class Promise>
struct coroutine_handle : coroutine_handle<void> {
    constexpr coroutine_handle() noexcept = default;
    constexpr coroutine_handle(nullptr_t) noexcept {}
    static coroutine_handle from_promise(Promise& p) noexcept {
        coroutine_handle h;
        h.m_frame = __builtin_coro_promise(addressof(const_cast<remove_cv_t<Promise>&>(p)),
                                           alignof(Promise), true);
        return h;
    }
    static constexpr coroutine_handle from_address(void* addr) noexcept {
        coroutine_handle h;
        h.m_frame = addr;
        return h;
    }
    Promise& promise() const {
        return *static_cast<Promise*>(__builtin_coro_promise(m_frame, alignof(Promise), false));
    }
};

constexpr bool operator==(coroutine_handle<> a, coroutine_handle<> b) noexcept {
    return a.address() == b.address();
}

struct suspend_always {
    constexpr bool await_ready() const noexcept { return false; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};

struct suspend_never {
    constexpr bool await_ready() const noexcept { return true; }
    constexpr void await_suspend(coroutine_handle<>) const noexcept {}
    constexpr void await_resume() const noexcept {}
};

}  // namespace std
#endif
