#!/usr/bin/env bash
# The layers include one way only, downwards, and no target's code reaches another target's:
#   base < system < text < paint < canvas < formats < backend < controls < translation < circuit < model < window
#   < program
# controls/ sees of the layers below only the seams and the Canvas, translation/ nothing below it,
# circuit/ only base, the Painter, the Canvas (not the controls), the translations, and the
# text layer's echo of what a user wrote (a board's file).
# Usage: includes_test.sh SOURCE_DIR
set -uo pipefail
cd "$1"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

layer_of() {
  case $1 in
    platform/base/*) echo 0 ;; platform/system/*) echo 1 ;; platform/text/*) echo 2 ;; platform/paint/*) echo 3 ;;
    platform/canvas/*) echo 4 ;; platform/formats/*) echo 5 ;; platform/backend/*) echo 6 ;;
    platform/controls/*) echo 7 ;; translation/*) echo 8 ;; circuit/*) echo 9 ;; model/*) echo 10 ;;
    window/*) echo 11 ;; program/*) echo 12 ;;
    *) echo "" ;;
  esac
}

# The target a path's folder names, if any: its code builds for that target only.
target_of() {
  case /$1/ in
    */x11/* | */cairo/* | */posix/*) echo linux ;;
    */win32/* | */gdi/*) echo windows ;;
    */web/*) echo web ;;
    *) echo "" ;;
  esac
}

for file in $(git ls-files platform translation circuit model window program | grep -E '\.(h|cpp)$'); do
  layer=$(layer_of "$file")
  target=$(target_of "$(dirname "$file")")
  [[ "$file" == platform/* && "$file" != platform/*/* ]] && fail "$file stands outside a subfolder"
  while read -r included; do
    [[ -n "$included" ]] || continue
    other=$(layer_of "$included")
    [[ -n "$other" ]] || continue
    ((other > layer)) && fail "$file includes $included, a layer above it"
    other_target=$(target_of "$(dirname "$included")")
    [[ -n "$other_target" && "$other_target" != "$target" ]] &&
      fail "$file includes $included of the $other_target target"
    case $file in
      platform/controls/*)
        case $included in
          platform/controls/* | platform/base/* | platform/paint/Painter.h | platform/canvas/Canvas.h | \
            platform/backend/Backend.h | \
            platform/backend/DeviceScale.h | platform/system/ExecutableName.h) ;;
          *) fail "$file includes $included: the controls see only the seams below them" ;;
        esac ;;
      circuit/*)
        case $included in
          circuit/* | translation/* | platform/base/* | platform/paint/Painter.h | platform/canvas/Canvas.h | \
            platform/text/ShownText.h) ;;
          *) fail "$file includes $included: the circuit sees only base types, the Painter, the Canvas, the translations and the echo" ;;
        esac ;;
      translation/*)
        case $included in
          translation/*) ;;
          *) fail "$file includes $included: the translations stand on their own" ;;
        esac ;;
      model/*)
        case $included in
          model/* | circuit/* | translation/* | platform/base/*) ;;
          *) fail "$file includes $included: the model sees only the circuits, the translations and base types" ;;
        esac ;;
    esac
  done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
done

# Calls into a window system or drawing library stand only in that target's folders.
while read -r file; do
  target=$(target_of "$(dirname "$file")")
  grep -qE '#include <(X11/|cairo|windows\.h|emscripten)' "$file" && [[ -z "$target" ]] &&
    fail "$file calls a target's library outside that target's folder"
done < <(git ls-files platform | grep -E '\.(h|cpp)$')

# The page's elements are named in the page (web/) and, for the canvas the layer draws in, in
# one header of the web back-end; the program's code names none.
if git grep -n -E 'getElementById|querySelector' -- program; then
  fail "the program names the page's elements: they are web/page.js's"
fi

# The layer speaks no words of the program's.
if git grep -n -iE '"[^"]*(wechselschalter|[äöüß]|nicht |keine )' -- platform; then
  fail "words of the program's in the layer"
fi

((failed == 0)) && echo "includes run downwards; each target keeps to its folders"
exit $failed
