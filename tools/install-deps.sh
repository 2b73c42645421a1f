#!/usr/bin/env bash
# Installs the Debian packages the build needs. Safe to run again: apt skips what is there.
set -euo pipefail

PKGS=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev libsqlite3-dev libspdlog-dev libfmt-dev nlohmann-json3-dev libglm-dev
  libimgui-dev librecast-dev libstb-dev libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core fonts-wqy-microhei fonts-quicksand fonts-thai-tlwg locales clang-format
  clang-tidy
  # links the sanitizer build's programs several times faster (used when present)
  lld
  # the layer check of the includes (tools/include_graph.py)
  python3
  # the .deb: dpkg-shlibdeps computes its dependencies; the launcher entry is validated
  dpkg-dev desktop-file-utils
)
# The pacing report's plots (tools/player/report.py): optional, neither the build nor CI
# needs them (CI reads the report's JSON). Asked for with WITH_REPORT=1 or --report.
if [ "${WITH_REPORT:-0}" = 1 ] || [ "${1:-}" = "--report" ]; then
  PKGS+=(python3-matplotlib)
fi
# Debian's own checks of the .deb (.ci/checks/package.sh asks for them with WITH_PACKAGE=1);
# lintian brings man-db, which reads the installed manual page.
if [ "${WITH_PACKAGE:-0}" = 1 ]; then
  PKGS+=(lintian appstream)
fi
# Extra packages for looking at the game in a virtual display (CI screenshots).
if [ "${WITH_XVFB:-0}" = 1 ]; then
  PKGS+=(xvfb xauth xdotool imagemagick)
fi

if ! command -v apt-get >/dev/null 2>&1; then
  echo "No apt-get on this system. Install these packages (or their equivalents) yourself:"
  printf '  %s\n' "${PKGS[@]}"
  exit 1
fi

missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
else
  echo "install-deps: installing ${missing[*]}"
  # Another install on a shared machine holds the dpkg lock for a while: wait for it.
  lock=(-o DPkg::Lock::Timeout=600)
  $SUDO apt-get "${lock[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${lock[@]}" install -y -qq --no-install-recommends \
    "${missing[@]}"
fi

# A comma-decimal locale, so tests can check that numbers ignore the machine's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
  if [ -f /etc/locale.gen ]; then
    $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null || echo "install-deps: locale-gen failed (locale tests will skip)"
  fi
fi
