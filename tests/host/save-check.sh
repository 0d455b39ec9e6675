#!/usr/bin/env bash
# The host's save as a user meets it: save-check.sh TQ6HOST CASE. Each case saves a project through tq6host
# into a directory of its own and checks the files that the save leaves; exit 77 skips a case that cannot be made.
set -euo pipefail

host=$1
case=$2
bin=$(dirname "$host")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 0755 "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs tq6host with the commands; its output must hold the expected lines in order.
expect_run() {
    local expected=$1
    shift
    local output
    output=$("$@" 2>&1) || true
    echo "$output"
    [[ "$output" == *"$(printf '%b' "$expected")"* ]] || fail "expected \"$expected\""
}

entries() { find "$1" -mindepth 1 -maxdepth 1 | wc -l; }

old='<?xml version="1.0"?>
<Tq6Project><Host name="another host"/><CPU>the project as it was</CPU></Tq6Project>
'

case $case in
failed_save_keeps_the_old_file)
    # The plug-in refuses the save (an extension it does not know; no room for its part): the old file stays.
    printf '%s' "$old" >"$work/project.QPX"
    expect_run 'save: 0\n' "$host" -e new -e "save $work/project.QPX"
    [ "$(cat "$work/project.QPX")" = "$(printf '%s' "$old")" ] || fail "the refused save changed the file"
    printf '%s' "$old" >"$work/project.qpx"
    # A file-size limit stops the plug-in's part as a full disk would; the signal it raises is ignored.
    expect_run 'save: 0\n' bash -c "trap '' XFSZ; ulimit -f 1; exec \"\$0\" -e new -e \"save $work/project.qpx\"" "$host"
    [ "$(cat "$work/project.qpx")" = "$(printf '%s' "$old")" ] || fail "the failed save changed the file"
    [ "$(entries "$work")" -eq 2 ] || fail "a temporary file was left behind: $(ls -A "$work")"
    ;;
read_only_directory_keeps_the_old_file)
    # No temporary project file can be made: the host says so and the old file stays.
    printf '%s' "$old" >"$work/project.qpx"
    chmod 0666 "$work/project.qpx"
    chmod 0555 "$work"
    run=("$host")
    if [ "$(id -u)" -eq 0 ]; then
        # root passes every permission check; a user without privileges meets the directory's.
        command -v setpriv >/dev/null || exit 77
        run=(setpriv --reuid=65534 --regid=65534 --clear-groups "$host")
        setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$host" || exit 77
    fi
    expect_run 'save: host cannot create a temporary file beside "'"$work"'/project.qpx": Permission denied\nsave: 0\n' \
        "${run[@]}" -e new -e "save $work/project.qpx"
    [ "$(cat "$work/project.qpx")" = "$(printf '%s' "$old")" ] || fail "the failed save changed the file"
    ;;
save_keeps_links_mode_and_owner)
    mkdir "$work/shared"
    printf '%s' "$old" >"$work/shared/project.qpx"
    chmod 0640 "$work/shared/project.qpx"
    [ "$(id -u)" -ne 0 ] || chown 4242:4343 "$work/shared/project.qpx"
    ln -s shared/project.qpx "$work/project.qpx"
    ln "$work/shared/project.qpx" "$work/hard.qpx"
    expect_run 'save: 1\n' "$host" -e new -e "save $work/project.qpx"
    [ -L "$work/project.qpx" ] || fail "the symbolic link became a file"
    grep -q '<CPU fileversion="301"' "$work/shared/project.qpx" || fail "the link's target was not written"
    cmp "$work/shared/project.qpx" "$work/hard.qpx" || fail "the hard link was cut"
    [ "$(stat -c %a "$work/shared/project.qpx")" = 640 ] || fail "the mode was not kept"
    [ "$(id -u)" -ne 0 ] || [ "$(stat -c %u:%g "$work/shared/project.qpx")" = 4242:4343 ] || fail "the owner was not kept"
    [ "$(entries "$work")" -eq 3 ] || fail "a temporary file was left behind: $(ls -A "$work")"
    ;;
backslash_separates)
    # The open's page announcements come between the save's answer and its own.
    output=$(expect_run 'save: 1\n' "$host" -e new \
        -e "save $work\\project.qpx" -e "open $work/project.qpx") || fail "the save did not answer 1"
    echo "$output"
    [[ "$output" == *$'\nopen: 0\n'* || "$output" == *$'\nopen: 0' ]] || fail "expected \"open: 0\""
    [ "$(entries "$work")" -eq 1 ] || fail "not saved as $work/project.qpx: $(ls -A "$work")"
    ;;
saved_xml_opens_as_a_page)
    command -v xsltproc >/dev/null || fail "xsltproc is missing: run scripts/setup"
    expect_run 'open-chip: 0\nsave: 1\n' "$host" -e "open-chip $bin/init/STM32F756NG.qpx" -e "save $work/project.xml"
    [ -f "$work/Tq6Project.xsl" ] || fail "no style sheet beside the project"
    head -2 "$work/project.xml" | grep -qxF '<?xml-stylesheet type="text/xsl" href="Tq6Project.xsl"?>' ||
        fail "no style-sheet processing instruction"
    # A browser applies the instruction's style sheet; xsltproc does the same when given none.
    xsltproc "$work/project.xml" >"$work/project.html"
    for cell in '<td>STM32F756NG</td>' '<td>CFG_STM32F_CLOCK_HSE</td>' '<td class="value">25000000</td>'; do
        grep -qF "$cell" "$work/project.html" || fail "the page shows no $cell"
    done
    ;;
*)
    fail "unknown case $case"
    ;;
esac
