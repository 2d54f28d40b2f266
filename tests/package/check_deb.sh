#!/usr/bin/env bash
# One check of the Debian package:  check_deb.sh CHECK DEB APP_ID
#   contents       every file where the conventions put it, nothing else, modes and owner
#   control        the Qt libraries in Depends, Qt's Wayland plugin in Recommends
#   desktop_entry  desktop-file-validate on the installed desktop entry
#   metainfo       appstreamcli on the installed AppStream file and the tree around it
#   lintian        lintian on the package
# Shows what each tool says; any error or warning fails the check, except the
# AppStream findings listed with their reasons in packaging/debian/appstream-exceptions.
source "$(dirname "$0")/../../scripts/lib/setup.sh"  # also sets -euo pipefail
check=$1 deb=$2 id=$3
[ -f "$deb" ] || { echo "no package at $deb" >&2; exit 1; }

unpack() {
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg-deb -x "$deb" "$root"
}

# run_tool PATTERN COMMAND...: runs the tool, shows its output, and fails when
# it fails or prints a line matching the pattern of its errors and warnings.
# Findings that also match $accepted are shown but pass; a tool that fails only
# because of them passes too.
accepted=
run_tool() {
    local pattern=$1 out status=0 findings excused=
    shift
    out=$("$@" 2>&1) || status=$?
    printf '%s\n' "$out"
    findings=$(grep -E "$pattern" <<<"$out" || true)
    if [ -n "$accepted" ] && [ -n "$findings" ]; then
        excused=$(grep -E "$accepted" <<<"$findings" || true)
        findings=$(grep -vE "$accepted" <<<"$findings" || true)
    fi
    if [ -n "$excused" ] && [ -z "$findings" ]; then
        echo "accepted (packaging/debian/appstream-exceptions):" >&2
        printf '  %s\n' "$excused" >&2
        status=0
    fi
    if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
        echo "FAILED: $*" >&2
        return 1
    fi
}

# The AppStream warnings named in packaging/debian/appstream-exceptions, as a
# pattern on appstreamcli's "W: COMPONENT:LINE: TAG ..." lines, indented or not.
appstream_exceptions() {
    local file tags
    file="$(dirname "$0")/../../packaging/debian/appstream-exceptions"
    tags=$(grep -vE '^[[:space:]]*(#|$)' "$file" | paste -sd '|')
    [ -n "$tags" ] && echo "^ *W: [^ ]+: ($tags)( |\$)"
}

# Whether appstreamcli finds no error or warning in the package's tree other
# than the accepted exceptions.
appstream_tree_has_only_exceptions() {
    local pattern out
    pattern=$(appstream_exceptions) || return 1
    unpack
    out=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) || true
    ! grep -E '^ *[EW]: ' <<<"$out" | grep -qvE "$pattern"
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
    accepted=$(appstream_exceptions) || accepted=
    run_tool '^[EW]: ' appstreamcli validate --pedantic --no-net \
        "$root/usr/share/metainfo/$id.metainfo.xml"
    # The tree as installed: the entry that the metainfo names as its launchable.
    # Its findings are indented under each file's name.
    run_tool '^ *[EW]: ' appstreamcli validate-tree --pedantic --no-net "$root"
    ;;
lintian)
    # lintian forwards any finding of appstreamcli validate-tree as this one
    # tag, without its detail (and lintian 2.116 does not know the tag, so no
    # override can name it): it passes only while appstreamcli itself finds
    # nothing but the accepted exceptions.
    if appstream_tree_has_only_exceptions; then
        accepted='^W: [^ ]+: appstream-metadata-validation-failed '
    fi
    run_tool '^[EW]: ' lintian --fail-on error,warning "$deb"
    ;;
*)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac
