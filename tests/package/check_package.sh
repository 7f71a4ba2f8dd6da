#!/usr/bin/env bash
# Packages the build it is given and checks the result: the file name and
# version, the files a player needs where the system and the game look for
# them, the dependencies, a working command-line tool from the unpacked
# package, and no error from lintian.
# Usage: check_package.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source_dir=$1 build=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$source_dir/scripts/package.sh" "$work/out" "$build" >/dev/null
deb="$work/out/quillimer_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work/out")"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"

dpkg-deb -c "$deb" | awk '{print $1, $6}' >"$work/contents"
for entry in \
  "-rwxr-xr-x ./usr/bin/quillimer" \
  "-rwxr-xr-x ./usr/bin/quillimer-cli" \
  "-rw-r--r-- ./usr/share/quillimer/readme.txt" \
  "-rw-r--r-- ./usr/share/applications/quillimer.desktop" \
  "-rw-r--r-- ./usr/share/icons/hicolor/32x32/apps/quillimer.png" \
  "-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/quillimer.png" \
  "-rw-r--r-- ./usr/share/man/man6/quillimer.6.gz" \
  "-rw-r--r-- ./usr/share/man/man6/quillimer-cli.6.gz" \
  "-rw-r--r-- ./usr/share/doc/quillimer/copyright"; do
  grep -qxF -- "$entry" "$work/contents" || fail "missing or wrong mode: $entry"
done
# The read-me beside the program would be a stray file in /usr/bin.
if grep -q 'usr/bin/readme' "$work/contents"; then fail "read-me in /usr/bin"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-wqy-microhei fonts-dejavu-core fonts-wine fonts-arphic-uming libqt6widgets6 libstdc++6; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

# The unpacked command-line tool plays a map.
dpkg-deb -x "$deb" "$work/root"
printf '10000000\r\n00000001\r\n' >"$work/corners.fld"
expected=$'status 2 mines 2 left 2\n#1....1#\n#1....1#'
[ "$("$work/root/usr/bin/quillimer-cli" "$work/corners.fld" open:4,0)" = "$expected" ] || fail "quillimer-cli from the package"

lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
if grep -q '^E:' "$work/lintian.log"; then
  cat "$work/lintian.log" >&2
  fail "lintian reports errors"
fi
echo "ok: $(basename "$deb")"
