#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
# As root it runs apt-get itself; otherwise it prints the command to run and fails.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libcairo2-dev libfreetype-dev libfontconfig-dev fonts-liberation
  libxcb1-dev libxcb-shm0-dev libx11-dev libxcb-xtest0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
if [ "${1:-}" = "--test" ] || [ "${1:-}" = "--render" ]; then
  # Fuzzers (clang with libFuzzer) and the independent readers used by interoperability tests.
  # ImageMagick reads written bitmap files back.
  # libwmf takes its fonts from fonts-urw-base35, which it only recommends; clang-format checks the style.
  # The display tests start their own X server.
  # A CJK face (with Hangul) and a symbol face with emoji: what characters missing from the standard faces
  # fall back to.
  packages+=(clang libclang-rt-14-dev clang-format libwmf-bin fonts-urw-base35 poppler-utils imagemagick xvfb
    fonts-wqy-microhei fonts-symbola)
fi
if [ "${1:-}" = "--render" ]; then
  # Other programs that draw metafiles, for scripts/render-metafiles.sh (too large for the test set-up).
  packages+=(libreoffice-draw-nogui inkscape)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing+=("$p") ;;
  esac
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # apt's progress goes to a log; it is shown only when the install fails.
  log=$(mktemp)
  if ! { apt-get update -qq && apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}"; } \
    >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
