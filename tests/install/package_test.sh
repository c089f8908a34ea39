#!/usr/bin/env bash
# Builds the Debian package as a release, checks it and its desktop files with Debian's and
# freedesktop's validators, installs it into a prefix, and starts the installed program.
set -euo pipefail
source_dir=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
app_id=de.projektteam.wechselschalter
rm -rf "$work"
mkdir -p "$work"
cd "$work"

cmake -S "$source_dir" -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
(cd build && cpack >/dev/null)
deb=build/wechselschalter_$(grep -m1 CMAKE_PROJECT_VERSION: build/CMakeCache.txt | cut -d= -f2)_amd64.deb
[[ -f "$deb" ]] || { echo "no package $deb"; exit 1; }
failed=0
fail() { echo "FAILED: $*"; failed=1; }

echo "== Depends: the libraries the program links, and the font's package, whose licence covers the letters it carries"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends"
for package in fonts-liberation libc6 libx11-6 libxext6; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package"
done
# The window sets its letters itself: no drawing or font library.
for package in libcairo2 libfontconfig1 libfreetype6; do
  [[ ", $depends," != *", $package"[\ ,]* ]] || fail "Depends still has $package"
done

echo "== desktop-file-validate"
out=$(desktop-file-validate "build/packaging/$app_id.desktop" 2>&1) || fail "desktop-file-validate exit code"
[[ -z "$out" ]] || fail "desktop-file-validate: $out"

echo "== appstreamcli validate --pedantic --no-net"
out=$(appstreamcli validate --pedantic --no-net "build/packaging/$app_id.metainfo.xml" 2>&1) || fail "appstreamcli: $out"
echo "$out"
[[ "$out" == *"Validation was successful."* && $(wc -l <<<"$out") -eq 1 ]] || fail "appstreamcli found issues"

echo "== lintian --pedantic"
out=$(lintian --pedantic -I "$deb" 2>&1 | grep -v 'running with root privileges' || true)
echo "${out:-(nothing)}"
if grep -qE '^(E|W):' <<<"$out"; then fail "lintian errors or warnings"; fi

echo "== cmake --install into a prefix"
cmake --install build --prefix "$work/prefix" >/dev/null
for size in 16 24 32 48 64 128 256; do
  icon="$work/prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ $(identify -format '%wx%h' "$icon" 2>/dev/null) == "${size}x${size}" ]] || fail "icon $icon"
done
[[ -f "$work/prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ]] || fail "scalable icon"
installed="$work/prefix/bin/wechselschalter"
[[ "$("$installed" --version)" == "wechselschalter "* ]] || fail "installed --version"

echo "== man -l"
page=$(MANWIDTH=80 man -l "$work/prefix/share/man/man1/wechselschalter.1.gz" 2>&1) || fail "man -l exit code"
grep -q "TASTEN" <<<"$page" && grep -q -- "--worksheet" <<<"$page" || fail "manual page: $page"
page=$(MANWIDTH=80 man -l "$work/prefix/share/man/en/man1/wechselschalter.1.gz" 2>&1) || fail "man -l exit code (English)"
grep -q "KEYS" <<<"$page" && grep -q -- "--lang" <<<"$page" || fail "English manual page: $page"

echo "== the installed program's first picture"
"$here/../e2e/with_x_server.sh" bash "$here/first_picture.sh" "$installed" || fail "first picture"

exit $failed
