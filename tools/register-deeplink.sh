#!/usr/bin/env bash
# Registers the client as the handler of its login links ("menagerie:...") for the current user: a desktop
# entry under the user's applications folder and the default for the link type in the user's mimeapps.list.
# A link the browser opens then starts `menagerie --deeplink LINK`, which hands it to the client already
# running. Usage: tools/register-deeplink.sh PATH-TO-CLIENT
set -euo pipefail

client=$(realpath "${1:?usage: register-deeplink.sh PATH-TO-CLIENT}")
scheme=menagerie
entry=menagerie-deeplink.desktop
type="x-scheme-handler/$scheme"
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
config_home=${XDG_CONFIG_HOME:-$HOME/.config}
apps="$data_home/applications"
mkdir -p "$apps" "$config_home"

# Exec quoting of the desktop-entry format: inside double quotes " ` $ and \ take a backslash, then the
# value's own escapes double every backslash; % is written %%.
quoted=$(printf '%s' "$client" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')

tmp=$(mktemp "$apps/.$entry.XXXXXX")
cat >"$tmp" <<ENTRY
[Desktop Entry]
Type=Application
Name=Menagerie
Comment=Opens the game's login links in the running client
Exec="$quoted" --deeplink %u
Terminal=false
NoDisplay=true
MimeType=$type;
ENTRY
chmod 644 "$tmp"
mv "$tmp" "$apps/$entry"

# The default handler of the link type, in the [Default Applications] group (what xdg-mime writes on a
# desktop without one of its own); other lines are kept as they are.
list="$config_home/mimeapps.list"
touch "$list"
tmp=$(mktemp "$config_home/.mimeapps.list.XXXXXX")
awk -v type="$type" -v entry="$entry" '
    function add() { print type "=" entry ";"; added = 1 }
    /^\[/ {
        if (inDefaults && !added) add()
        inDefaults = ($0 == "[Default Applications]")
        seen = seen || inDefaults
        print
        next
    }
    inDefaults && index($0, type "=") == 1 { next }
    { print }
    END {
        if (inDefaults && !added) add()
        if (!seen) { print "[Default Applications]"; add() }
    }
' "$list" >"$tmp"
chmod 644 "$tmp"
mv "$tmp" "$list"

if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database -q "$apps" 2>/dev/null || true
fi
echo "register-deeplink: $scheme: links open $client"
