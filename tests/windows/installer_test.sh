#!/usr/bin/env bash
# The installer under wine, as a school's software portal runs it, on a
# private Xvfb with a fresh wine prefix:
#   - a silent install (/S) puts optica.exe, the license, the read-me and the
#     uninstaller in Program Files\optica, registers the uninstaller in
#     Windows' list of programs and adds the Start-menu entry "Òptica geomètrica";
#   - the Start-menu entry points at the installed optica.exe, and starting the
#     entry opens optica's window, owned by that program;
#   - a second silent install, as a portal does for a new version, replaces
#     the first without a question;
#   - a silent uninstall (Uninstall.exe /S) leaves nothing behind: no file, no
#     folder, no shortcut, no registry key;
#   - a silent install that cannot remove an older version stops with exit
#     code 2 rather than waiting for a click that no one can give.
#
#   tests/windows/installer_test.sh SETUP_EXE PROBE_EXE WORK_DIR
source "$(dirname "$0")/lib.sh"

[ $# -eq 3 ] || { sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0" >&2; exit 2; }
SETUP=$1 PROBE=$2
start_session "$3"

DRIVE_C=$WINEPREFIX/drive_c
INSTALL_DIR="$DRIVE_C/Program Files/optica"
START_MENU="$DRIVE_C/ProgramData/Microsoft/Windows/Start Menu/Programs"
ENTRY_DIR="$START_MENU/Òptica geomètrica"
ENTRY="$ENTRY_DIR/Òptica geomètrica.lnk"
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\optica'
VENDOR_KEY='HKLM\Software\the optica developers'

# Everything under drive_c before the install, to compare with after the uninstall.
(cd "$DRIVE_C" && find . | sort) >"$SESSION_DIR/before.txt"

wine "$SETUP" /S || fail "the silent install ended with status $?"
for file in optica.exe LICENSE.txt LLEGEIX-ME.txt Uninstall.exe; do
    [ -f "$INSTALL_DIR/$file" ] || fail "no $file in Program Files\\optica after the install"
done
[ -f "$ENTRY" ] || fail "no Start-menu entry: $(cd "$START_MENU" && find . | head -20)"
echo "install: Program Files\\optica holds $(cd "$INSTALL_DIR" && ls | tr '\n' ' ')"

# reg export writes UTF-16 whatever the console's code page, so the name reads exactly.
wine reg export "$UNINSTALL_KEY" "$(winepath -w "$SESSION_DIR/uninstall.reg")" /y >/dev/null 2>&1 ||
    fail "the uninstaller is not registered in $UNINSTALL_KEY"
registry=$(iconv -f UTF-16 -t UTF-8 "$SESSION_DIR/uninstall.reg" | tr -d '\r')
grep -qx '"DisplayName"="Òptica geomètrica"' <<<"$registry" || fail "no DisplayName in: $registry"
grep -qix '"UninstallString"="\\"C:\\\\Program Files\\\\optica\\\\Uninstall.exe\\""' <<<"$registry" ||
    fail "no UninstallString in: $registry"
echo "install: registered in the list of programs as \"Òptica geomètrica\""

# The shortcut keeps its target's full Windows path among its strings.
target=$( (strings "$ENTRY"; strings -e l "$ENTRY") | grep -i '^[a-z]:\\.*\\optica\.exe$' | head -1)
[ -n "$target" ] || fail "the Start-menu entry names no optica.exe"
target_path=$(winepath -u "$target" 2>/dev/null | tr -d '\r')
[ "$(readlink -f "$target_path")" = "$(readlink -f "$INSTALL_DIR/optica.exe")" ] ||
    fail "the Start-menu entry points at $target, not the installed optica.exe"
echo "start menu: \"Òptica geomètrica\" points at $target"

# Started from the entry, as a teacher would.
wine start "$(winepath -w "$ENTRY")" >/dev/null 2>&1
line=$(window_line)
program=$(field 6 "$line")
[ "$(field 1 "$line")" = "$TITLE" ] || fail "window \"$(field 1 "$line")\", expected \"$TITLE\""
[ "$(readlink -f "$(winepath -u "$program" | tr -d '\r')")" = "$(readlink -f "$INSTALL_DIR/optica.exe")" ] ||
    fail "the window belongs to $program, not to the installed optica.exe"
echo "start menu: the entry opened optica's window, from $program"
# Closes the program before the next install, as a user would.
wineserver -k
wineserver -w

# timeout: a question shown by a silent installer would wait for ever.
status=0
timeout 120 wine "$SETUP" /S || status=$?
[ "$status" -eq 0 ] || fail "the second silent install ended with status $status (124: it waited)"
wineserver -w
for file in optica.exe Uninstall.exe; do
    [ -f "$INSTALL_DIR/$file" ] || fail "no $file in Program Files\\optica after the second install"
done
[ -f "$ENTRY" ] || fail "no Start-menu entry after the second install"
echo "second install: replaced the first silently"

wine "$INSTALL_DIR/Uninstall.exe" /S || fail "the silent uninstall ended with status $?"
# The uninstaller copies itself and returns at once; wait for the copy to finish.
wineserver -w
[ ! -e "$INSTALL_DIR" ] || fail "Program Files\\optica is still there: $(ls -A "$INSTALL_DIR")"
[ ! -e "$ENTRY_DIR" ] || fail "the Start-menu folder is still there"
wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 && fail "$UNINSTALL_KEY is still there"
wine reg query "$VENDOR_KEY" >/dev/null 2>&1 && fail "$VENDOR_KEY is still there"
(cd "$DRIVE_C" && find . | sort) >"$SESSION_DIR/after.txt"
left=$(comm -13 "$SESSION_DIR/before.txt" "$SESSION_DIR/after.txt" | grep -v -i -e '^./users/[^/]*/temp' -e '^./windows/temp' || true)
[ -z "$left" ] || fail "the uninstall left: $left"
echo "uninstall: no file, shortcut or registry key left"

# An older version registered whose uninstaller is gone.
wine reg add "$UNINSTALL_KEY" /v UninstallString /d '"C:\Program Files\optica\Uninstall.exe"' /f \
    >/dev/null 2>&1 || fail "could not register a stale uninstaller"
status=0
timeout 120 wine "$SETUP" /S || status=$?
wineserver -w
# NSIS ends with 2 when its script aborts, as the installer's start does here.
[ "$status" -eq 2 ] ||
    fail "with the old version's uninstaller gone, the silent install ended with status $status, not 2 (124: it waited)"
[ ! -e "$INSTALL_DIR/optica.exe" ] || fail "the install went on after the old version could not be removed"
wine reg delete "$UNINSTALL_KEY" /f >/dev/null 2>&1
echo "stale old version: the silent install stopped with status $status"
echo "PASS"
