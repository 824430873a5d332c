#!/usr/bin/env bash
# Installs a build into a scratch folder (prefix /usr, as the package has it) and checks what a
# desktop and a software centre need there: every file in place, the menu entry and the metadata
# accepted by their validators and naming each other, the installed program answering. Then makes
# the Debian package of the same build, as make package does, and has lintian check it: any error
# or warning fails.
# usage: bash scripts/check-install.sh [BUILD]        (BUILD: the CMake build folder, default build)
set -euo pipefail
build=${1:-build}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

for tool in desktop-file-validate appstreamcli file cpack dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: bash scripts/setup.sh test"; exit 1; }
done

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
config="$build/generated/kestrin_config.h"
id=$(sed -n 's/^#define KESTRIN_DESKTOP_ID "\(.*\)"$/\1/p' "$config")
version=$(sed -n 's/^#define KESTRIN_VERSION "\(.*\)"$/\1/p' "$config")
usr="$root/usr"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
for f in bin/kestrin "$desktop" "$metainfo" "share/icons/hicolor/scalable/apps/$id.svg" \
         share/man/man1/kestrin.1.gz share/doc/kestrin/LICENSE share/doc/kestrin/copyright \
         share/doc/kestrin/changelog.gz; do
  [ -s "$usr/$f" ] || fail "/usr/$f is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  png="share/icons/hicolor/${size}x${size}/apps/$id.png"
  file "$usr/$png" 2>/dev/null | grep -q "PNG image data, $size x $size," ||
    fail "/usr/$png is not a $size px PNG"
done

desktop-file-validate "$usr/$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/$metainfo" >"$root/appstream.log" 2>&1 ||
  { cat "$root/appstream.log"; fail "appstreamcli validate"; }
grep -qx "Icon=$id" "$usr/$desktop" || fail "the menu entry names another icon"
grep -qx "Exec=kestrin" "$usr/$desktop" || fail "the menu entry starts another program"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/$metainfo" ||
  fail "the metadata names another menu entry"
grep -q "<release version=\"$version\"" "$usr/$metainfo" || fail "the metadata lacks release $version"
zcat "$usr/share/doc/kestrin/changelog.gz" 2>/dev/null | head -1 | grep -q "^kestrin ($version) " ||
  fail "the changelog's last entry is not version $version"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$usr/share/man/man1/kestrin.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page: $warnings"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/kestrin" --version)
[ "$out" = "kestrin $version" ] || fail "kestrin --version printed '$out'"

# The package, for /usr as make package configures it (a build for another prefix is packaged
# for /usr all the same, as it was installed above).
if (cd "$build" && cpack -G DEB -B "$root/package" -D CPACK_PACKAGING_INSTALL_PREFIX=/usr) >"$root/cpack.log" 2>&1; then
  deb=$(ls "$root"/package/kestrin_*.deb)
  lintian --display-info --fail-on error,warning "$deb" || fail "lintian"
else
  cat "$root/cpack.log"
  fail "cpack made no package"
fi

[ "$failed" -eq 0 ] && echo "install check passed"
exit "$failed"
