#!/usr/bin/env bash
# The files that another target's program wrote are the Linux program's, byte for byte: the
# writers are the same code everywhere. Where two differ, what a reader sees is compared too, so
# that the failure says whether the text or the pixels differ.
#   same_files.sh LINUX_PROGRAM FOLDER [ARGS FILE]...
# runs the Linux program with each ARGS (one word list, the file's name last) into a folder of
# its own and compares its file with FOLDER/FILE.
set -uo pipefail
program=$1
theirs=$2
shift 2
ours=$(mktemp -d)
trap 'rm -rf "$ours"' EXIT
failed=0
while (($# >= 2)); do
  read -r -a args <<<"$1"
  file=$2
  shift 2
  (cd "$ours" && "$program" "${args[@]}" "$file") || { echo "FAIL: the Linux program with ${args[*]} $file"; failed=1; continue; }
  if cmp -s "$ours/$file" "$theirs/$file"; then
    echo "same bytes: ${args[*]} $file ($(stat -c %s "$ours/$file") bytes)"
    continue
  fi
  failed=1
  echo "FAIL: $file differs from the Linux program's (${args[*]})"
  case $file in
    *.pdf)
      diff <(pdftotext "$ours/$file" -) <(pdftotext "$theirs/$file" -) >/dev/null && echo "  pdftotext: the same text" ||
        echo "  pdftotext: the text differs"
      pdftoppm -r 100 -png "$ours/$file" "$ours/ours" && pdftoppm -r 100 -png "$theirs/$file" "$ours/theirs"
      for page in "$ours"/ours-*.png; do
        other=${page/ours-/theirs-}
        echo "  $(basename "$page"): $(compare -metric AE "$page" "$other" null: 2>&1) pixels differ at 100 dpi"
      done ;;
    *.png) echo "  $(compare -metric AE "$ours/$file" "$theirs/$file" null: 2>&1) pixels differ" ;;
  esac
done
exit $failed
