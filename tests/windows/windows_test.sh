#!/usr/bin/env bash
# The Windows build, cross-compiled and run under wine in a prefix of its own in the build tree.
#   windows_test.sh SOURCE LINUX_BUILD WORK build   builds the .exe, its tests and the ZIP
#   windows_test.sh SOURCE LINUX_BUILD WORK unit    runs the off-screen tests under wine
#   windows_test.sh SOURCE LINUX_BUILD WORK e2e     runs the .exe under wine in Xvfb
#   windows_test.sh SOURCE LINUX_BUILD WORK console its text output with and without a console
#   windows_test.sh SOURCE LINUX_BUILD WORK contract the back-end's promises under wine in Xvfb
#   windows_test.sh SOURCE LINUX_BUILD WORK files   the command line's files, as the Linux program's
set -euo pipefail
source_dir=$1
linux_build=$2
work=$3
step=$4
here=$(cd "$(dirname "$0")" && pwd)
build=$work/build
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all

# wine's helper processes outlive each program and keep whatever output they inherited open, so
# the prefix is started with nothing attached, and ended when the step ends.
start_wine() {
  wineserver -p </dev/null >/dev/null 2>&1 || true
  /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
}
trap 'wineserver -k </dev/null >/dev/null 2>&1 || true' EXIT

case $step in
  build)
    mkdir -p "$work"
    cmake -S "$source_dir" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64-posix.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DWERROR="${CI:+ON}" -DWECHSELSCHALTER_ICO="$linux_build/packaging/icons/de.projektteam.wechselschalter.ico" \
      >/dev/null
    cmake --build "$build" -j"$(nproc)" >/dev/null
    (cd "$build" && cpack >/dev/null)
    imports=$(x86_64-w64-mingw32-objdump -p "$build/wechselschalter.exe" | grep 'DLL Name' | awk '{print $3}' | sort | tr '\n' ' ')
    echo "imports: $imports"
    for dll in $imports; do
      case ${dll^^} in
        KERNEL32.DLL | USER32.DLL | GDI32.DLL | COMDLG32.DLL | MSVCRT.DLL) ;;
        *) echo "imports a DLL that Windows does not ship: $dll"; exit 1 ;;
      esac
    done
    unzip -l "$build"/wechselschalter-*-win64.zip
    start_wine
    ;;
  unit)
    start_wine
    (cd "$build" && ctest --output-on-failure --timeout 300)
    ;;
  e2e)
    # Every end-to-end test but the signals, which are POSIX's.
    export WECHSELSCHALTER_UNDER_TEST=$here/run_exe.sh WECHSELSCHALTER_EXE=$build/wechselschalter.exe
    # Then the desktop at 144 dpi, as Windows' 150 %, which the program takes for the scale 1.5.
    "$source_dir/tests/e2e/with_x_server.sh" bash -c "
      wineserver -p </dev/null >/dev/null 2>&1 ; /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
      '$linux_build/tests/e2e_tests' --gtest_filter='ProgramE2E.StartsMaximized*:ProgramE2E.ClicksFlip*:ProgramE2E.Zooming*:ProgramE2E.F11*:ProgramE2E.TabSpace*:ProgramE2E.Predicting*:ProgramE2E.ThreePlaces*:ProgramWithTruthTable.*:BetweenWholeNumbers/ProgramAtScale.*:Scales/PictureAreaE2E.*MaximizedAndAfterPresenting*:TesterE2E.*:WiringE2E.*:FaultFindingE2E.*:Ways/ProgramEnds.*-Ways/ProgramEnds.*/SIG*'
      status=\$?
      '$here/wine_dpi.sh' 144
      '$linux_build/tests/e2e_tests' --gtest_filter='ProgramAtDesktopDpi.*' || status=1
      '$here/wine_dpi.sh' 96
      wineserver -k; exit \$status" || status=1
    # The letters at every scale, on a screen large enough for scale 2.
    XVFB_SCREEN=1600x1000 "$source_dir/tests/e2e/with_x_server.sh" bash -c "
      wineserver -p </dev/null >/dev/null 2>&1 ; /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
      '$linux_build/tests/e2e_tests' --gtest_filter='Scales/ProgramLetters.*'
      status=\$?
      wineserver -k; exit \$status" || status=1
    exit "${status:-0}"
    ;;
  contract)
    "$source_dir/tests/e2e/with_x_server.sh" bash -c "
      wineserver -p </dev/null >/dev/null 2>&1 ; /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
      /usr/lib/wine/wine64 '$build/tests/contract/backend_contract.exe' native 'Win32 under wine'
      status=\$?
      wineserver -k; exit \$status"
    ;;
  files)
    # The same files as the Linux program's, from the same command lines in both languages, run
    # from a console as a teacher would; and a file that cannot be written is refused alike.
    start_wine
    files=$work/files
    rm -rf "$files" && mkdir -p "$files"
    exe=$(winepath -w "$build/wechselschalter.exe")
    status=0
    # Each file's options, the option that takes the file last, and the file's name.
    # The worksheets' orders are named, as they are chosen at random otherwise.
    options=("--reihenfolge 7 --worksheet" "--grey --reihenfolge 2 --worksheet" "--export" "--export" "--export"
             "--scale 2.5 --positions 11 --export" "--schaltung kreuz --reihenfolge 40000 --worksheet"
             "--schaltung parallel --positions 10 --scale 1.5 --export" "--export" "--export"
             "--reihenfolge 24 --worksheet")
    # Names with letters of the ANSI code page, beyond it and of another script, as teachers name
    # their files.
    names=(sheet.pdf grey.pdf picture.png picture.svg picture.pdf large.png three-places.pdf parallel.png
           Schaltplan-für-Klasse-8.png Ω.svg 日本.pdf)
    pairs=()
    for language in de en; do
      for i in "${!names[@]}"; do
        args="--lang $language ${options[i]}"
        file=$language-${names[i]}
        (cd "$files" && timeout 120 /usr/lib/wine/wine64 cmd /c "$exe $args $file" </dev/null >/dev/null 2>&1) ||
          { echo "FAIL: the .exe with $args $file"; status=1; }
        pairs+=("$args" "$file")
      done
    done
    "$source_dir/tests/files/same_files.sh" "$linux_build/wechselschalter" "$files" "${pairs[@]}" || status=1
    wineserver -k </dev/null >/dev/null 2>&1
    "$source_dir/tests/e2e/with_x_server.sh" "$here/save_dialog.sh" "$build/wechselschalter.exe" \
      "$linux_build/wechselschalter" || status=1
    start_wine
    code=0
    out=$(cd "$files" && timeout 60 /usr/lib/wine/wine64 cmd /c "$exe --lang de --export kein\\ordner\\bild.png" </dev/null 2>&1) ||
      code=$?
    [[ $code -eq 2 && "$out" == *"kann nicht geschrieben werden"* ]] ||
      { echo "FAIL: a file in a missing folder: exit $code, \"$out\""; status=1; }
    exit $status
    ;;
  console)
    "$source_dir/tests/e2e/with_x_server.sh" "$here/console_test.sh" "$build/wechselschalter.exe"
    ;;
esac
