#!/usr/bin/env bash
# Installs the Debian packages that building (and, with "test", testing) needs, when missing.
set -euo pipefail

# dpkg-dev and file: cpack's .deb takes its Depends from dpkg-shlibdeps, which asks file.
packages=(cmake g++ make pkg-config libx11-dev libxext-dev fonts-liberation fonts-dejavu-core libstb-dev fonttools
          dpkg-dev file)
if [[ "${1:-}" == "test" ]]; then
  packages+=(libgtest-dev libcairo2-dev libxtst-dev xvfb openbox xdotool wmctrl x11-utils imagemagick dbus-x11 poppler-utils librsvg2-bin
            desktop-file-utils appstream lintian dpkg-dev file man-db
            g++-mingw-w64-x86-64-posix wine wine64 unzip
            emscripten chromium python3 fonttools gettext)
  # The browser tests' tools come from npm; a machine with a node of its own has its npm already.
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

command=(apt-get install -y -q --no-install-recommends "${missing[@]}")
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root with:  apt-get update && ${command[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi

echo "Needed and missing: ${missing[*]}"
echo "Reading Debian's package lists (apt-get update) ..."
"${sudo[@]}" apt-get update -qq
# What these pull in besides themselves, counted before anything is fetched.
count=$("${sudo[@]}" apt-get install -s --no-install-recommends "${missing[@]}" | grep -c '^Inst ' || true)
# On a fresh Debian 12 the test tools (Emscripten, wine, Chromium, mingw-w64) were 914 packages
# and 798 MB, fetched and unpacked in 16.6 minutes; the program alone needs a few dozen.
echo "Installing $count Debian packages. With the test tools on a fresh machine that is some 900"
echo "packages, 800 MB and a quarter of an hour; apt's progress follows."
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${command[@]}"
echo "All $count packages installed."
