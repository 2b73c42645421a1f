#!/usr/bin/env bash
# Builds the libraries the WebAssembly build links, from Debian's source packages, into a cache
# folder (emscripten's own "ports" download from the internet, which is not reachable here).
#
#   tools/web-deps.sh            install emscripten if missing, fetch and build what is missing
#   BS_WEB_DEPS=DIR              the cache folder (default ~/.cache/bridal-studio/web)
#
# Each library is rebuilt only when its Debian version or this script's recipe changes; the
# prefix it installs into is what `cmake --preset web` points at.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cache="${BS_WEB_DEPS:-$HOME/.cache/bridal-studio/web}"
jobs="${BS_WEB_JOBS:-$(nproc 2>/dev/null || echo 2)}"
prefix="$cache/prefix"
mkdir -p "$cache/src" "$cache/build" "$prefix/lib/pkgconfig" "$prefix/include"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi

# Debian's emcc runs its JavaScript helpers with the system's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

need=()
for p in emscripten dpkg-dev fonttools zip; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
# apt-get source needs a deb-src line for the archive the binaries come from, in a file of its
# own so the system's list stays as it was.
src_list=/etc/apt/sources.list.d/bridal-studio-web-src.sources
if [ ! -f "$src_list" ]; then
  main_list=/etc/apt/sources.list.d/debian.sources
  if [ -f "$main_list" ]; then
    sed 's/^Types: deb$/Types: deb-src/' "$main_list" | $SUDO tee "$src_list" >/dev/null
  else
    echo "deb-src http://deb.debian.org/debian bookworm main" | $SUDO tee "${src_list%.sources}.list" >/dev/null
    src_list="${src_list%.sources}.list"
  fi
  fresh_lists=1
fi
if [ ${#need[@]} -gt 0 ] || [ "${fresh_lists:-0}" = 1 ]; then
  $SUDO apt-get update -qq
fi
if [ ${#need[@]} -gt 0 ]; then
  echo "web-deps: installing ${need[*]}"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# The recipe's own version: bump it to force rebuilds when the flags below change.
recipe=3
cflags="-O2"
# The game catches exceptions (a failing callback is logged, the frame goes on): the C++
# libraries are built with catching on too, so their destructors run while one unwinds.
cxxflags="-O2 -fexceptions"

# fetch PKG: unpacks Debian's source of PKG once; prints its folder.
fetch() {
  local pkg="$1" ver dir
  ver=$(apt-cache showsrc "$pkg" 2>/dev/null | awk '/^Version:/ {print $2; exit}')
  if [ -z "$ver" ]; then
    echo "web-deps: no source package $pkg (is the deb-src list in place?)" >&2
    return 1
  fi
  dir="$cache/src/$pkg-$ver"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" "$cache/src/dl-$pkg"
    mkdir -p "$cache/src/dl-$pkg"
    (cd "$cache/src/dl-$pkg" && apt-get source -qq --only-source "$pkg=$ver" >/dev/null 2>&1) || {
      echo "web-deps: apt-get source $pkg=$ver failed" >&2
      return 1
    }
    local unpacked
    unpacked=$(find "$cache/src/dl-$pkg" -mindepth 1 -maxdepth 1 -type d | head -n1)
    mv "$unpacked" "$dir"
    rm -rf "$cache/src/dl-$pkg"
    touch "$dir/.unpacked"
  fi
  echo "$ver" >"$cache/src/$pkg.version"
  echo "$dir"
}

# done_stamp NAME DIR: true when NAME was built from DIR with this recipe.
stamp_ok() { [ -f "$cache/build/$1.stamp" ] && [ "$(cat "$cache/build/$1.stamp")" = "$2 r$recipe" ]; }
stamp() { echo "$2 r$recipe" >"$cache/build/$1.stamp"; }

cmake_lib() {
  local name="$1" dir="$2"
  shift 2
  if stamp_ok "$name" "$dir"; then return; fi
  echo "web-deps: building $name"
  rm -rf "$cache/build/$name"
  emcmake cmake -S "$dir" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cxxflags" "$@" >"$cache/build/$name.log" 2>&1 ||
    { tail -n 30 "$cache/build/$name.log"; exit 1; }
  cmake --build "$cache/build/$name" -j "$jobs" >>"$cache/build/$name.log" 2>&1 ||
    { tail -n 30 "$cache/build/$name.log"; exit 1; }
  cmake --install "$cache/build/$name" >>"$cache/build/$name.log" 2>&1
  rm -rf "$cache/build/$name"
  stamp "$name" "$dir"
}

# SDL2 the way emscripten's own port builds it: the portable sources plus the emscripten, dummy
# and generic back ends, with the source tree's SDL_config_emscripten.h. No configure step
# (SDL's CMake runs some 300 compile checks, minutes under emcc).
sdl=$(fetch libsdl2)
if ! stamp_ok sdl2 "$sdl"; then
  echo "web-deps: building sdl2"
  b="$cache/build/sdl2"
  rm -rf "$b" "$prefix/include/SDL2" && mkdir -p "$b" "$prefix/include/SDL2"
  cp "$sdl"/include/*.h "$prefix/include/SDL2/"
  (
    cd "$sdl/src"
    ls -- *.c atomic/*.c audio/*.c cpuinfo/*.c dynapi/*.c events/*.c file/*.c haptic/*.c \
      joystick/*.c power/*.c render/*.c render/software/*.c render/opengles2/*.c sensor/*.c \
      stdlib/*.c thread/*.c timer/*.c video/*.c video/yuv2rgb/*.c locale/*.c misc/*.c libm/*.c \
      video/emscripten/*.c video/dummy/*.c audio/emscripten/*.c audio/dummy/*.c audio/disk/*.c \
      joystick/emscripten/*.c joystick/virtual/*.c haptic/dummy/*.c sensor/dummy/*.c \
      power/emscripten/*.c filesystem/emscripten/*.c timer/unix/*.c thread/generic/*.c \
      loadso/dlopen/*.c locale/emscripten/*.c misc/emscripten/*.c main/dummy/*.c 2>/dev/null || true
  ) >"$b/sources.txt"
  {
    echo "rule cc"
    echo "  command = emcc $cflags -w -I$sdl/include -c \$in -o \$out"
    while read -r f; do echo "build ${f//\//_}.o: cc $sdl/src/$f"; done <"$b/sources.txt"
  } >"$b/build.ninja"
  ninja -C "$b" -j "$jobs" >"$cache/build/sdl2.log" 2>&1 || { tail -n 30 "$cache/build/sdl2.log"; exit 1; }
  rm -f "$prefix/lib/libSDL2.a"
  emar rcs "$prefix/lib/libSDL2.a" "$b"/*.o
  mkdir -p "$prefix/lib/cmake/SDL2"
  cat >"$prefix/lib/cmake/SDL2/SDL2Config.cmake" <<EOF2
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 STATIC IMPORTED)
  set_target_properties(SDL2::SDL2 PROPERTIES IMPORTED_LOCATION "$prefix/lib/libSDL2.a"
    INTERFACE_INCLUDE_DIRECTORIES "$prefix/include/SDL2;$prefix/include")
endif()
EOF2
  rm -rf "$b"
  stamp sdl2 "$sdl"
fi

# SQLite: the amalgamation is made by the source tree's configure + make (it needs tclsh, so
# compile the Debian tree's sources through its own configure step).
sqlite=$(fetch sqlite3)
if ! stamp_ok sqlite "$sqlite"; then
  echo "web-deps: building sqlite"
  b="$cache/build/sqlite"
  rm -rf "$b" && mkdir -p "$b"
  if [ -f "$sqlite/sqlite3.c" ]; then
    cp "$sqlite/sqlite3.c" "$sqlite/sqlite3.h" "$b/"
  else
    command -v tclsh >/dev/null || {
      DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends tcl >/dev/null
    }
    (cd "$b" && "$sqlite/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null 2>&1) ||
      { echo "web-deps: the SQLite amalgamation could not be made" >&2; exit 1; }
  fi
  # No threads in the page; the save is one file the host copies to browser storage.
  emcc $cflags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$prefix/include/"
  rm -rf "$b"
  stamp sqlite "$sqlite"
fi

recast=$(fetch recastnavigation)
cmake_lib recast "$recast" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
  -DRECASTNAVIGATION_EXAMPLES=OFF

gtest=$(fetch googletest)
cmake_lib gtest "$gtest" -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON

fmt=$(fetch fmtlib)
cmake_lib fmt "$fmt" -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_INSTALL=ON

spdlog=$(fetch spdlog)
cmake_lib spdlog "$spdlog" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF \
  -DSPDLOG_BUILD_TESTS=OFF -DSPDLOG_INSTALL=ON -DSPDLOG_NO_THREAD_ID=ON

json=$(fetch nlohmann-json3)
cmake_lib json "$json" -DJSON_BuildTests=OFF -DJSON_Install=ON

glm=$(fetch glm)
if ! stamp_ok glm "$glm"; then
  rm -rf "$prefix/include/glm" && cp -r "$glm/glm" "$prefix/include/glm"
  find "$prefix/include/glm" -name CMakeLists.txt -delete
  mkdir -p "$prefix/lib/cmake/glm"
  cat >"$prefix/lib/cmake/glm/glmConfig.cmake" <<EOF
if(NOT TARGET glm::glm)
  add_library(glm::glm INTERFACE IMPORTED)
  set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$prefix/include")
endif()
EOF
  stamp glm "$glm"
fi

stb=$(fetch libstb)
if ! stamp_ok stb "$stb"; then
  # Debian's own Makefile, cross-compiled: the same implementations as the desktop's libstb.
  echo "web-deps: building stb"
  b="$cache/build/stb"
  rm -rf "$b" "$prefix/include/stb" && cp -r "$stb" "$b"
  make -C "$b" -j "$jobs" CC=emcc AR=emar MULTIARCH=wasm32-emscripten \
    CFLAGS="$cflags -Wno-implicit-function-declaration" \
    PREFIX="$prefix" LIBDIR=lib libstb.a stb.pc >"$cache/build/stb.log" 2>&1 ||
    { tail -n 30 "$cache/build/stb.log"; exit 1; }
  make -C "$b" MULTIARCH=wasm32-emscripten PREFIX="$prefix" LIBDIR=lib install-static \
    install-header >>"$cache/build/stb.log" 2>&1
  rm -rf "$b"
  stamp stb "$stb"
fi

imgui=$(fetch imgui)
if ! stamp_ok imgui "$imgui"; then
  echo "web-deps: building imgui"
  b="$cache/build/imgui"
  inc="$prefix/include/imgui"
  rm -rf "$b" "$inc" && mkdir -p "$b" "$inc/backends"
  cp "$imgui"/*.h "$inc/"
  cp "$imgui"/backends/imgui_impl_sdl.h "$imgui"/backends/imgui_impl_opengl3*.h "$inc/backends/"
  for f in imgui imgui_draw imgui_tables imgui_widgets imgui_demo backends/imgui_impl_sdl \
    backends/imgui_impl_opengl3; do
    em++ $cxxflags -std=c++17 -I"$inc" -I"$prefix/include/SDL2" -c "$imgui/$f.cpp" \
      -o "$b/$(basename "$f").o"
  done
  emar rcs "$prefix/lib/libimgui.a" "$b"/*.o
  cat >"$prefix/lib/pkgconfig/imgui.pc" <<EOF
Name: imgui
Description: Dear ImGui
Version: ${imgui##*-}
Cflags: -I$inc
Libs: -L$prefix/lib -limgui
EOF
  rm -rf "$b"
  stamp imgui "$imgui"
fi

echo "web-deps: ready in $prefix"
