#!/usr/bin/env bash
# Installs the Debian packages that building (and, with "test", testing) needs, when missing.
set -euo pipefail

# dpkg-dev and file: cpack's .deb takes its Depends from dpkg-shlibdeps, which asks file.
packages=(cmake g++ make pkg-config libx11-dev libxext-dev fonts-liberation fonts-dejavu-core libstb-dev libeigen3-dev
          fonttools dpkg-dev file)
if [[ "${1:-}" == "test" ]]; then
  packages+=(libgtest-dev libcairo2-dev libxtst-dev xvfb openbox xdotool wmctrl x11-utils imagemagick dbus-x11 poppler-utils librsvg2-bin
            desktop-file-utils appstream lintian dpkg-dev file man-db
            g++-mingw-w64-x86-64-posix wine wine64 unzip
            emscripten chromium python3 fonttools gettext libbenchmark-dev)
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
  # sudo asks for the password where there is a terminal to ask at.
  if ! command -v sudo >/dev/null || ! { sudo -n true 2>/dev/null || [[ -t 0 ]]; }; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root with:  apt-get update && ${command[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
  echo "Installing them with sudo, which may ask for your password."
fi

echo "Needed and missing: ${missing[*]}"
echo "Reading Debian's package lists (apt-get update) ..."
"${sudo[@]}" apt-get update -qq
# What these pull in besides themselves, counted before anything is fetched.
count=$("${sudo[@]}" apt-get install -s --no-install-recommends "${missing[@]}" | grep -c '^Inst ' || true)
fetch=$("${sudo[@]}" apt-get install -qq --print-uris --no-install-recommends "${missing[@]}" |
  awk '{ bytes += $3 } END { printf "%.0f", bytes / 1e6 }')
echo "Installing $count Debian packages, $fetch MB to fetch; apt's progress follows."
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${command[@]}"
echo "All $count packages installed."
