#!/usr/bin/env bash
# The host's save as a user meets it: save-check.sh TQ6HOST CASE. Each case saves a project (or generates) through tq6host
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
    # A file-size limit stops the plug-in's part as a full disk would; the signal it raises is ignored. The plug-in's
    # box names the user's file, not the host's temporary one.
    expect_run 'box error XMLException Error at file "'"$work"'/project.qpx", line 0\\n  Message: write error\nsave: 0\n' \
        bash -c "trap '' XFSZ; ulimit -f 1; exec \"\$0\" -e new -e \"save $work/project.qpx\"" "$host"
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
write_protected_project_keeps_the_old_file)
    # A project that its user may not write (for root, one without any write permission) is refused by the plug-in
    # with its box, which names the project, and stays as it was.
    refused() {
        local file=$1
        shift
        local mode
        mode=$(stat -c %a "$file")
        expect_run 'box error XMLException Error at file "'"$file"'", line 0\\n  Message: cannot open file\nsave: 0\n' \
            "$@" -e new -e "save $file"
        [ "$(cat "$file")" = "$(printf '%s' "$old")" ] || fail "the refused save changed $file"
        [ "$(stat -c %a "$file")" = "$mode" ] || fail "the refused save changed the mode of $file"
        [ "$(entries "$(dirname "$file")")" -eq 1 ] || fail "a temporary file was left behind: $(ls -A "$(dirname "$file")")"
    }
    mkdir "$work/own"
    printf '%s' "$old" >"$work/own/project.qpx"
    chmod 0444 "$work/own/project.qpx"
    refused "$work/own/project.qpx" "$host"
    [ "$(id -u)" -eq 0 ] || exit 0
    # root passes every permission check; a user without privileges meets them: their own read-only file, and
    # root's file in a directory where they may make files.
    command -v setpriv >/dev/null || exit 77
    run=(setpriv --reuid=65534 --regid=65534 --clear-groups "$host")
    setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$host" || exit 77
    chown -R 65534:65534 "$work/own"
    refused "$work/own/project.qpx" "${run[@]}"
    mkdir "$work/root"
    printf '%s' "$old" >"$work/root/project.qpx"
    chmod 0777 "$work/root"
    refused "$work/root/project.qpx" "${run[@]}"
    ;;
longest_names_are_saved_and_generated)
    # A file name as long as the file system takes, and a path as long as the system takes, for a new project and
    # over an old one, and a generation whose files' paths are that long.
    deep() { # a directory below $work whose path is $1 characters long
        local path=$work
        while [ $((${#path} + 1)) -lt "$1" ]; do
            local room=$(($1 - ${#path} - 1))
            local name=$((room <= 200 ? room : (room - 2 < 200 ? room - 2 : 200)))
            path=$path/$(printf "%${name}s" | tr ' ' d)
        done
        mkdir -p "$path"
        echo "$path"
    }
    longest_path=$(($(getconf PATH_MAX /) - 1))
    mkdir "$work/name"
    for file in "$work/name/$(printf '%251s' | tr ' ' p).qpx" "$(deep $((longest_path - 12)))/project.qpx"; do
        [ ${#file} -le "$longest_path" ] || fail "the test made a path too long"
        expect_run 'save: 1\n' "$host" -e new -e "save $file"
        expect_run 'save: 1\n' "$host" -e new -e "save $file"
        expect_run 'open: 0\n' "$host" -e "open $file"
        [ "$(entries "$(dirname "$file")")" -eq 1 ] || fail "a temporary file was left behind: $(ls -A "$(dirname "$file")")"
    done
    longest_output=/ddr_m_systick_cfg.c
    output=$(deep $((longest_path - ${#longest_output})))
    run_output=$(expect_run 'generate: 0\n' "$host" -e new -e "generate $output")
    [[ "$run_output" != *失敗* ]] || fail "a file of the generation was not made"
    ;;
save_flushes_once)
    # The plug-in's file takes the project's place by a rename: flushed once by the host, and the directory after
    # the rename; the plug-in's own save of it flushes it and its directory too.
    command -v strace >/dev/null || exit 77
    printf '%s' "$old" >"$work/project.qpx"
    # Skipped where the host cannot run traced (the leak checker of a sanitizer build refuses it).
    strace -f -o "$work/trace" -e trace=fsync,rename "$host" -e new -e "save $work/project.qpx" >/dev/null 2>&1 || exit 77
    [ "$(grep -c ' fsync(' "$work/trace")" -eq 4 ] || fail "not four flushes: $(cat "$work/trace")"
    [ "$(grep -c ' rename(' "$work/trace")" -eq 2 ] || fail "not two renames: $(cat "$work/trace")"
    grep ' rename(' "$work/trace" | tail -1 | grep -qF ", \"$work/project.qpx\")" ||
        fail "the last rename is not onto the project: $(cat "$work/trace")"
    grep -q '<CPU fileversion="301"' "$work/project.qpx" || fail "the project was not saved"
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
