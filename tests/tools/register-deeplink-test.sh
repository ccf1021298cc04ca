#!/usr/bin/env bash
# The desktop registration of the client's login links, into a temporary home: the entry starts the client
# with the link, the link type's default names the entry, other associations are kept, and a second run
# changes nothing.
set -euo pipefail
script=${1:?usage: register-deeplink-test.sh PATH-TO-SCRIPT}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
mkdir -p "$home/the client" "$XDG_CONFIG_HOME"
client="$home/the client/menagerie"
touch "$client"
printf '[Default Applications]\ntext/html=browser.desktop;\nx-scheme-handler/menagerie=old.desktop;\n' \
    >"$XDG_CONFIG_HOME/mimeapps.list"

fail() { echo "FAIL: $*" >&2; exit 1; }
"$script" "$client" >/dev/null
entry="$XDG_DATA_HOME/applications/menagerie-deeplink.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qxF "Exec=\"$client\" --deeplink %u" "$entry" || fail "Exec line: $(grep Exec "$entry")"
grep -qxF 'MimeType=x-scheme-handler/menagerie;' "$entry" || fail "MimeType line"
list="$XDG_CONFIG_HOME/mimeapps.list"
grep -qxF 'x-scheme-handler/menagerie=menagerie-deeplink.desktop;' "$list" || fail "default handler"
grep -qxF 'text/html=browser.desktop;' "$list" || fail "other associations kept"
[ "$(grep -c '^x-scheme-handler/menagerie=' "$list")" = 1 ] || fail "one default line"

before=$(cat "$entry" "$list")
"$script" "$client" >/dev/null
[ "$before" = "$(cat "$entry" "$list")" ] || fail "a second run changed the files"

rm "$list"
"$script" "$client" >/dev/null
[ "$(head -1 "$list")" = '[Default Applications]' ] || fail "a new list starts with its group"
echo "register-deeplink: ok"
