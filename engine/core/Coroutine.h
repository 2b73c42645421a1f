#pragma once
// The C++20 coroutine names on every standard library the game builds with. libc++ before 14
// (emscripten 3.1) has them only as std::experimental, and clang warns (an error here) each
// time it has to look them up there; naming them in std keeps the compiler on the C++20 path.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
template <class R, class... Args>
struct coroutine_traits : experimental::coroutine_traits<R, Args...> {};
using experimental::coroutine_handle;
using experimental::suspend_always;
using experimental::suspend_never;
}  // namespace std
#endif
