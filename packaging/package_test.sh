#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it as a user would get it: the files it
# holds, its dependencies, its desktop entry, AppStream data and manual pages as the desktop's own
# tools read them, lintian's verdict, and the installed spinvane-cli run from a temporary root.
# Ends with 77 (skipped) only where a tool it needs is not installed.
# Usage: package_test.sh BUILD_DIR VERSION
set -uo pipefail
build=$1 version=$2
id=io.github.spinvane.Spinvane
failed=0 skipped=()

fail() { echo "FAIL: $*"; failed=1; }
have() { command -v "$1" >/dev/null 2>&1; }

for tool in dpkg-deb dpkg-shlibdeps cpack; do
  if ! have "$tool"; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack could not make the package"
  exit 1
fi
deb=$(ls "$work"/out/spinvane_"$version"-1_*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
  ls -R "$work/out"
  echo "FAIL: no spinvane_$version-1_<arch>.deb was made"
  exit 1
fi
echo "package: $(basename "$deb")"

# The files, and nothing else.
expected=(
  ./usr/bin/spinvane
  ./usr/bin/spinvane-cli
  ./usr/lib/udev/rules.d/70-spinvane.rules
  ./usr/share/applications/$id.desktop
  ./usr/share/doc/spinvane/changelog.Debian.gz
  ./usr/share/doc/spinvane/copyright
)
for size in 16 24 32 48 64 128 256; do
  expected+=(./usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
expected+=(
  ./usr/share/icons/hicolor/scalable/apps/$id.svg
  ./usr/share/man/man1/spinvane-cli.1.gz
  ./usr/share/man/man1/spinvane.1.gz
  ./usr/share/metainfo/$id.metainfo.xml
  ./usr/share/mime/packages/$id.xml
  ./usr/share/thumbnailers/$id.thumbnailer
)
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort >"$work/actual"
diff -u "$work/expected" "$work/actual" || fail "the package's files differ from the expected list"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libhidapi-hidraw0; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library"
done

# The installed tool, run from a temporary root: it finds its libraries on the system.
root=$work/root
dpkg -x "$deb" "$root"
out=$("$root/usr/bin/spinvane-cli" --version) || fail "spinvane-cli --version ended with $?"
[ "$out" = "spinvane-cli $version" ] || fail "spinvane-cli --version printed '$out'"
"$root/usr/bin/spinvane-cli" info "$work/missing.Bin" >/dev/null 2>&1
status=$?
[ "$status" -eq 1 ] || fail "spinvane-cli info of a missing file ended with $status, not 1"
[ "$(stat -c %a "$root/usr/bin/spinvane")" = 755 ] || fail "the editor is not executable"
# The editor's help needs no display.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/spinvane" --help >/dev/null ||
  fail "spinvane --help without a display ended with $?"

# A source install: `cmake --install` strips the programs as the package does, and its manifest
# lists every file it put in place, so that removing those removes the install. Installed as the
# component every file belongs to, it writes its list to install_manifest_Unspecified.txt, which goes
# again, rather than over the list of the user's own install.
prefix=$work/prefix
manifest=$build/install_manifest_Unspecified.txt
if cmake --install "$build" --prefix "$prefix" --component Unspecified >"$work/install.log" 2>&1; then
  for program in spinvane spinvane-cli; do
    if readelf -S "$prefix/bin/$program" | grep -q '\.debug_'; then
      fail "cmake --install left $program with its debugging data"
    fi
  done
  diff -u <(sort "$manifest") <(find "$prefix" -type f | sort) || fail "the manifest differs from the installed files"
  xargs -d '\n' rm -f -- <"$manifest"
  left=$(find "$prefix" -type f)
  [ -z "$left" ] || fail "removing the manifest's files left: $left"
  rm -f "$manifest"
else
  cat "$work/install.log"
  fail "cmake --install ended with an error"
fi

# The manual page of the tool names each of its commands and every exit status its help lists.
cli_page=$(zcat "$root/usr/share/man/man1/spinvane-cli.1.gz")
for command in info export build send thumbnail; do
  grep -q "^\.SS $command$" <<<"$cli_page" || fail "spinvane-cli(1) has no section for $command"
done
# Both pages name the options and the files: the settings, the recovery copies, and the tool's
# hidden files beside what it writes.
for text in '.BR \-q ", " \-\-quiet' '.SH FILES' 'Spinvane.ini' 'spinvane/recovery/' '.screen' '.SH SIGNALS'; do
  grep -qF -- "$text" <<<"$cli_page" || fail "spinvane-cli(1) lacks $text"
done
editor_page=$(zcat "$root/usr/share/man/man1/spinvane.1.gz")
for text in '.SH FILES' 'Spinvane.ini' 'spinvane/recovery/'; do
  grep -qF -- "$text" <<<"$editor_page" || fail "spinvane(1) lacks $text"
done
while read -r code meaning; do
  grep -qF -- "$(sed 's/-/\\-/g' <<<"$meaning")" <<<"$cli_page" || fail "spinvane-cli(1) lacks status $code: $meaning"
done < <("$root/usr/bin/spinvane-cli" --help | sed -n '/^Exit statuses:/,$s/^ *\([0-9][0-9]*\)  \(.*\)/\1 \2/p')
if have man; then
  for page in spinvane spinvane-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page(1) has roff warnings: $warnings"
    wide=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null | awk 'length > 80')
    [ -z "$wide" ] || fail "$page(1) runs past 80 columns: $wide"
  done
else
  skipped+=(man)
fi

# The rule the tests run over the devices with the fan's product id.
cmp -s "$root/usr/lib/udev/rules.d/70-spinvane.rules" "$(dirname "$0")/70-spinvane.rules" ||
  fail "the packaged udev rule is not packaging/70-spinvane.rules"

# The licence, in the machine-readable form and in the AppStream data.
copyright=$root/usr/share/doc/spinvane/copyright
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$copyright" &&
  grep -q '^License: Expat$' "$copyright" || fail "the copyright file does not give the MIT (Expat) licence"
grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream data names no project licence"

if have desktop-file-validate; then
  desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
else
  skipped+=(desktop-file-validate)
fi

# The file types as the desktop's own database reads them, in a folder of their own: a project
# known by its name and, named otherwise, by its content; a screen's picture file by its name; and
# the thumbnailer's command as a file manager runs it.
if have update-mime-database; then
  mime=$work/data/mime
  mkdir -p "$mime/packages" "$work/files"
  cp "$root/usr/share/mime/packages/$id.xml" "$mime/packages/"
  report=$(XDG_DATA_HOME=$work/data update-mime-database "$mime" 2>&1)
  [ -z "$report" ] || fail "update-mime-database: $report"
  grep -qx '10:application/x-spinvane-project:\*\.bin' "$mime/globs2" || fail "no *.bin glob of weight 10 for projects"
  grep -qx '10:image/x-spinvane-picture:\*\.pic' "$mime/globs2" || fail "no *.pic glob of weight 10 for picture files"
  project=$work/files/show.Bin
  "$root/usr/bin/spinvane-cli" build "$project" "$root/usr/share/icons/hicolor/64x64/apps/$id.png" >/dev/null ||
    fail "spinvane-cli build of the icon ended with $?"
  cp "$project" "$work/files/show-without-extension"
  head -c 32768 /dev/zero >"$work/files/screen.PIC"
  if have gio; then
    for expected in show.Bin:application/x-spinvane-project show-without-extension:application/x-spinvane-project \
                    screen.PIC:image/x-spinvane-picture; do
      file=${expected%%:*} type=${expected#*:}
      found=$(XDG_DATA_HOME=$work/data XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$work/files/$file" |
              sed -n 's/^ *standard::content-type: //p')
      [ "$found" = "$type" ] || fail "gio takes $file for '$found', not $type"
    done
  else
    skipped+=(gio)
  fi
  thumbnailer=$root/usr/share/thumbnailers/$id.thumbnailer
  grep -qx 'MimeType=application/x-spinvane-project;image/x-spinvane-picture;' "$thumbnailer" ||
    fail "the thumbnailer does not name both types"
  command=$(sed -n 's/^Exec=//p' "$thumbnailer")
  command=${command//%i/$project}
  command=${command//%o/$work/thumbnail.png}
  command=${command//%s/128}
  PATH=$root/usr/bin:$PATH $command || fail "the thumbnailer's command '$command' ended with $?"
  [ "$(head -c 8 "$work/thumbnail.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "the thumbnailer made no PNG"
else
  skipped+=(update-mime-database)
fi

if have appstreamcli; then
  report=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1)
  status=$?
  echo "$report"
  if [ "$status" -ne 0 ] || grep -q '^[EW]:' <<<"$report"; then
    fail "appstreamcli validate found errors or warnings"
  fi
else
  skipped+=(appstreamcli)
fi

if have lintian; then
  lintian --fail-on error "$deb" || fail "lintian found errors"
else
  skipped+=(lintian)
fi

if [ "$failed" -ne 0 ]; then
  exit 1
fi
if [ ${#skipped[@]} -gt 0 ]; then
  echo "skipped: ${skipped[*]} not installed (scripts/install-deps.sh installs them)"
  exit 77
fi
echo "package checked"
