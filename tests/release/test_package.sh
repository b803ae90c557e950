#!/usr/bin/env bash
# The install and the Debian package: the three programs, their manual pages, the README, the
# changelog and the copyright land where they belong, the package depends on the libraries
# the programs link, lintian finds nothing wrong with it, and the installed programs run.
# shellcheck source=tests/release/lib.sh
source "$(dirname "$0")/lib.sh"

expect_version() {  # PROGRAM NAME
    expect_equal "$1 --version" "$("$1" --version </dev/null)" "$2 $VERSION"
}

# ---- cmake --install into a prefix of its own ----------------------------------------------
cmake --install "$BUILD_DIR" --prefix "$WORK/prefix" >/dev/null
for file in bin/tallyrig bin/logsort bin/netreport share/man/man1/tallyrig.1.gz \
    share/man/man1/logsort.1.gz share/man/man1/netreport.1.gz share/doc/tallyrig/README.md \
    share/doc/tallyrig/changelog.gz share/doc/tallyrig/copyright; do
    [[ -f $WORK/prefix/$file ]] || fail "cmake --install did not put $file in place"
done
for program in tallyrig logsort netreport; do
    [[ -x $WORK/prefix/bin/$program ]] || fail "$program is not executable"
    expect_version "$WORK/prefix/bin/$program" $program
done
# Every picture the README shows is installed beside it.
for picture in $(grep -o 'docs/[a-z0-9-]*\.svg' "$WORK/prefix/share/doc/tallyrig/README.md"); do
    [[ -f $WORK/prefix/share/doc/tallyrig/$picture ]] || fail "$picture is not installed"
done

# ---- cpack -G DEB in a directory of its own ------------------------------------------------
cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$WORK/package" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$WORK/cpack.log")"
shopt -s nullglob
debs=("$WORK"/package/tallyrig_"$VERSION"_*.deb)
((${#debs[@]} == 1)) || fail "expected one tallyrig_${VERSION}_*.deb, found: $(ls "$WORK/package")"
deb=${debs[0]}

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/tallyrig ./usr/bin/logsort ./usr/bin/netreport \
    ./usr/share/man/man1/tallyrig.1.gz ./usr/share/man/man1/logsort.1.gz \
    ./usr/share/man/man1/netreport.1.gz ./usr/share/doc/tallyrig/README.md \
    ./usr/share/doc/tallyrig/changelog.gz ./usr/share/doc/tallyrig/copyright; do
    grep -q -x -F "$file" <<<"$contents" || fail "the package lacks $file: $contents"
done
expect_equal "package name" "$(dpkg-deb -f "$deb" Package)" tallyrig
expect_equal "package version" "$(dpkg-deb -f "$deb" Version)" "$VERSION"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends =~ (^|[ ,])libncursesw6([ ,]|$) ]] || fail "the package does not depend on libncursesw6: $depends"
# The description tells of each program, each line within 80 columns (lintian checks those).
for program in tallyrig logsort netreport; do
    dpkg-deb -f "$deb" Description | grep -q -w "$program" || fail "the description leaves out $program"
done
expect_equal "package maintainer" "$(dpkg-deb -f "$deb" Maintainer)" \
    "tallyrig maintainers <tallyrig@localhost>"

# Informational tags may stay; an error or a warning fails.
lintian --fail-on error,warning "$deb" >"$WORK/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$WORK/lintian.log")"

# The programs as the package installs them, and its changelog, whose newest entry must be
# this release's.
dpkg-deb -x "$deb" "$WORK/root"
expect_equal "the changelog's newest entry" \
    "$(zcat "$WORK/root/usr/share/doc/tallyrig/changelog.gz" | head -1)" \
    "tallyrig ($VERSION) unstable; urgency=medium"
for program in tallyrig logsort netreport; do
    expect_version "$WORK/root/usr/bin/$program" $program
done
echo "install and package: ok"
