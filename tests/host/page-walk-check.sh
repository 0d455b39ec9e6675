#!/usr/bin/env bash
# Every page of the chip as a user walks them: page-walk-check.sh TQ6HOST [TQ6HOST ARGUMENTS...]. After new,
# each page is activated, shown and stored; no box appears, every command succeeds, and a save before and
# after the walk gives the same file.
set -euo pipefail

host=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

count=$("$host" "$@" -e new -e pages | sed -n 's/^pages: //p')
[ -n "$count" ] && [ "$count" -gt 0 ] || fail "no page list"
commands=(-e new -e "save $work/before.qpx")
for ((page = 0; page < count; page++)); do
    commands+=(-e "activate $page" -e show -e store)
done
commands+=(-e "save $work/after.qpx")
output=$("$host" "$@" "${commands[@]}") || fail "a command failed or a box was shown:
$output"
if grep -E '^(box|log [1-9])' <<<"$output"; then
    fail "the walk showed a box or logged an error"
fi
[ "$(grep -c '^store: 1$' <<<"$output")" -eq "$count" ] || fail "not every page stored"
cmp "$work/before.qpx" "$work/after.qpx" || { diff "$work/before.qpx" "$work/after.qpx" || true; fail "the walk changed the project"; }
echo "walked $count pages"
