#!/bin/sh
# Makes the Debian package from the program already built (CPack installs the build tree's
# "vela" component into a staging folder; nothing is compiled) and checks it: its control data,
# its files, the program extracted from it, its desktop entry and its metainfo. Everything is
# written under one temporary folder, removed at the end.
#   check_package.sh CPACK CPACK_CONFIG APP_ID VERSION
set -eu

CPACK=$1
CONFIG=$2
ID=$3
VERSION=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Each tool with the Debian package that has it; build.sh installs them all.
for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file:file \
    desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
    command -v "${tool%%:*}" >/dev/null 2>&1 ||
        fail "${tool%%:*} is missing: install the Debian package ${tool#*:} (./build.sh test does)"
done

TMP=$(mktemp -d "${TMPDIR:-/tmp}/vela-package.XXXXXX")
trap 'rm -rf "$TMP"' EXIT
trap 'exit 1' HUP INT TERM

# --- The package -------------------------------------------------------------------------------
if ! "$CPACK" -G DEB --config "$CONFIG" -B "$TMP/out" >"$TMP/cpack.log" 2>&1; then
    cat "$TMP/cpack.log" >&2
    fail "cpack could not make the package"
fi
ARCH=$(dpkg --print-architecture)
DEB="$TMP/out/vela_${VERSION}_${ARCH}.deb"
[ -f "$DEB" ] || { ls -l "$TMP/out" >&2; fail "no package $DEB"; }
echo "package: $(basename "$DEB"), $(wc -c <"$DEB") bytes"

# --- Control data ------------------------------------------------------------------------------
dpkg-deb -I "$DEB"
field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = vela ] || fail "Package is '$(field Package)', not vela"
[ "$(field Version)" = "$VERSION" ] || fail "Version is '$(field Version)', not $VERSION"
[ "$(field Architecture)" = "$ARCH" ] || fail "Architecture is '$(field Architecture)', not $ARCH"
for name in Maintainer Section Description; do
    [ -n "$(field "$name")" ] || fail "no $name field"
done

# The package names of a relation field, one a line, without versions; of alternatives, each.
names() { field "$1" | tr '|' ',' | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep -v '^$' || true; }
names Depends >"$TMP/depends"
names Recommends >"$TMP/recommends"
depends_on() {
    grep -Eqx "$1" "$TMP/depends" || fail "Depends has no $2: $(field Depends)"
}
depends_on 'libqt6widgets6(t64)?' "Qt widgets library"
depends_on 'libqt6gui6(t64)?' "Qt GUI library (it holds the xcb platform plugin)"
depends_on 'libicu[0-9]+' "ICU library"
depends_on 'libsqlite3-0' "SQLite library"
depends_on 'fonts-wqy-microhei' "font the program uses"
cat "$TMP/depends" "$TMP/recommends" | grep -qx 'qt6-translations-l10n' ||
    fail "neither Depends nor Recommends has qt6-translations-l10n"

# --- Files -------------------------------------------------------------------------------------
# Exactly the program and its three desktop files: no tests, static libraries or headers.
dpkg-deb -c "$DEB" | grep -v '^d' | sed 's/.* \.\//\//' | sort >"$TMP/files"
cat >"$TMP/expected" <<EOF
/usr/bin/vela
/usr/share/applications/$ID.desktop
/usr/share/icons/hicolor/scalable/apps/$ID.svg
/usr/share/metainfo/$ID.metainfo.xml
EOF
sort -o "$TMP/expected" "$TMP/expected"
if ! cmp -s "$TMP/files" "$TMP/expected"; then
    diff "$TMP/expected" "$TMP/files" >&2 || true
    fail "the package's files are not the expected ones"
fi

# --- The extracted program ---------------------------------------------------------------------
ROOT="$TMP/root"
dpkg-deb -x "$DEB" "$ROOT"
VELA="$ROOT/usr/bin/vela"
[ -x "$VELA" ] || fail "usr/bin/vela is not executable"
# Whatever Qt or fontconfig writes for the user goes under the temporary folder too.
mkdir -p "$TMP/home" "$TMP/runtime" "$TMP/work"
chmod 700 "$TMP/runtime"
run_vela() {
    (cd "$TMP/work" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$TMP/home" \
        XDG_CONFIG_HOME="$TMP/home/.config" XDG_CACHE_HOME="$TMP/home/.cache" \
        XDG_DATA_HOME="$TMP/home/.local/share" XDG_RUNTIME_DIR="$TMP/runtime" \
        "$VELA" "$@")
}

status=0
run_vela --help >"$TMP/help" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$TMP/help" >&2; fail "vela --help ended with status $status"; }
grep -q 'usage: vela' "$TMP/help" || { cat "$TMP/help" >&2; fail "vela --help printed no usage"; }
echo "vela --help: exit 0, prints the usage"

# The reference database is inside the program, so the extracted one starts without any file of
# the build: a script run opens the bundled database and the project, or ends with status 1.
echo 'main print status' >"$TMP/status.vela"
status=0
run_vela --script "$TMP/status.vela" >"$TMP/script" 2>"$TMP/script.err" || status=$?
if [ "$status" -ne 0 ] || ! grep -q '^status ' "$TMP/script"; then
    cat "$TMP/script" "$TMP/script.err" >&2
    fail "the extracted vela could not start on its bundled reference database (status $status)"
fi
echo "vela --script: $(cat "$TMP/script")"

# --- Desktop entry and metainfo ----------------------------------------------------------------
DESKTOP="$ROOT/usr/share/applications/$ID.desktop"
status=0
desktop-file-validate "$DESKTOP" >"$TMP/desktop" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -Eq 'error|warning' "$TMP/desktop"; then
    cat "$TMP/desktop" >&2
    fail "desktop-file-validate refused $ID.desktop"
fi
grep -qx "Icon=$ID" "$DESKTOP" || fail "$ID.desktop does not name the icon $ID"
grep -Eqx 'Exec=vela( .*)?' "$DESKTOP" || fail "$ID.desktop does not start vela"
grep -q '^Name\[zh_CN\]=' "$DESKTOP" || fail "$ID.desktop has no Chinese name"
grep -q '^Comment\[zh_CN\]=' "$DESKTOP" || fail "$ID.desktop has no Chinese comment"
echo "desktop-file-validate: valid"

# The metainfo alone, then the installed tree: the launchable desktop entry and the icon it names
# must be found beside it.
if ! appstreamcli validate --no-net "$ROOT/usr/share/metainfo/$ID.metainfo.xml" \
    >"$TMP/metainfo" 2>&1; then
    cat "$TMP/metainfo" >&2
    fail "appstreamcli validate refused $ID.metainfo.xml"
fi
if ! appstreamcli validate-tree --no-net "$ROOT" >"$TMP/tree" 2>&1; then
    cat "$TMP/tree" >&2
    fail "appstreamcli validate-tree refused the package's files"
fi
echo "appstreamcli: metainfo and tree valid"
echo "debian package: all checks passed"
