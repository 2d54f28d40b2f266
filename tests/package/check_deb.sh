#!/usr/bin/env bash
# One check of the Debian package:  check_deb.sh CHECK DEB APP_ID
#   contents       every file where the conventions put it, nothing else, modes and owner
#   control        the Qt libraries in Depends, Qt's Wayland plugin in Recommends
#   desktop_entry  desktop-file-validate on the installed desktop entry
#   metainfo       appstreamcli on the installed AppStream file and the tree around it
#   lintian        lintian on the package
# Shows what each tool says; any error or warning fails the check.
source "$(dirname "$0")/../../scripts/lib/setup.sh"
check=$1 deb=$2 id=$3
[ -f "$deb" ] || { echo "no package at $deb" >&2; exit 1; }

unpack() {
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$deb" "$root"
}

# run_tool PATTERN COMMAND...: runs the tool, shows its output, and fails when
# it fails or prints a line matching the pattern of its errors and warnings.
run_tool() {
    local pattern=$1 out status=0
    shift
    out=$("$@" 2>&1) || status=$?
    printf '%s\n' "$out"
    if [ "$status" -ne 0 ] || grep -qE "$pattern" <<<"$out"; then
        echo "FAILED: $*" >&2
        return 1
    fi
}

case "$check" in
contents)
    icons=usr/share/icons/hicolor
    expected=$(
        echo "-rwxr-xr-x usr/bin/optica"
        for file in "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
            "$icons/scalable/apps/$id.svg" usr/share/man/man1/optica.1.gz \
            usr/share/doc/optica/copyright usr/share/doc/optica/changelog.Debian.gz \
            usr/share/lintian/overrides/optica; do
            echo "-rw-r--r-- $file"
        done
        read -r -a sizes <<<"$(project_setting OPTICA_ICON_SIZES)"
        [ ${#sizes[@]} -gt 0 ] || echo "no icon sizes in CMakeLists.txt"
        for size in "${sizes[@]}"; do
            echo "-rw-r--r-- $icons/${size}x$size/apps/$id.png"
        done
    )
    listing=$(dpkg-deb -c "$deb")
    status=0
    # Mode and path of every file; directories are checked apart.
    if ! diff -u <(sort <<<"$expected") \
        <(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $1, $6 }' <<<"$listing" | sort); then
        echo "FAILED: the package's files differ from the expected ones (- expected, + found)" >&2
        status=1
    fi
    if awk '$2 != "root/root" || ($1 ~ /^d/ && $1 != "drwxr-xr-x")' <<<"$listing" | grep .; then
        echo "FAILED: entries not owned by root or directories not 0755" >&2
        status=1
    fi
    exit "$status"
    ;;
control)
    status=0
    depends=$(dpkg-deb -f "$deb" Depends) recommends=$(dpkg-deb -f "$deb" Recommends)
    echo "Depends: $depends"
    echo "Recommends: $recommends"
    grep -q 'libqt6widgets6' <<<"$depends" || { echo "FAILED: Depends lacks Qt Widgets" >&2; status=1; }
    [ "$recommends" = qt6-wayland ] || { echo "FAILED: Recommends is not qt6-wayland" >&2; status=1; }
    exit "$status"
    ;;
desktop_entry)
    unpack
    run_tool ': (error|warning): ' desktop-file-validate "$root/usr/share/applications/$id.desktop"
    ;;
metainfo)
    unpack
    run_tool '^[EW]: ' appstreamcli validate --pedantic --no-net \
        "$root/usr/share/metainfo/$id.metainfo.xml"
    # The tree as installed: the entry that the metainfo names as its launchable.
    run_tool '^[EW]: ' appstreamcli validate-tree --pedantic --no-net "$root"
    ;;
lintian)
    run_tool '^[EW]: ' lintian --fail-on error,warning "$deb"
    ;;
*)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac
