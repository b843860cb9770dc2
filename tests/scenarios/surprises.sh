# The cutting line's three timed surprises by script: an advertisement coin
# and the column advertisement claimed by tapping them, a surprise held
# while the shop is shown, a restart after an advertisement pipe bringing
# back exactly the player's coins, and the offline earnings offered after
# an absence set with --now.
source "$(dirname "$0")/common.bash"

remote="$WORK/remote.json"
cat >"$remote" <<'JSON'
{"superior_coin_durations_key": "{\"durations\":[1000]}",
 "random_coin_spawn_durations_key": "{\"durations\":[2, 1000]}",
 "column_durations_key": "{\"durations\":[3, 1000]}"}
JSON
sim "$WORK/claims" "$(cat <<SM
wait 2.5
dump $WORK/due.json
tapobj coin.ads
wait 6
dump $WORK/coin.json
tapobj column.ads
wait 6
dump $WORK/column.json
SM
)" --remote-config "$remote" >/dev/null
expect "$(json "$WORK/due.json" '[p["type"] for p in d["grid"]["pipes"]]')" "['AdsCoin']" "the advertisement coin came at 2 s"
expect "$(json "$WORK/due.json" 'd["surprises"]["column"]["offered"]')" "False" "the column waits for 3 s"
expect "$(json "$WORK/coin.json" '[p["type"] for p in d["grid"]["pipes"]]')" "['Normal']" "a watched advertisement converts it"
expect "$(json "$WORK/coin.json" 'd["surprises"]["timers"]["RandomSpawner"]')" "{'started': 2, 'waiting': True}" \
  "and the next advertisement coin's wait starts"
expect "$(json "$WORK/column.json" 'd["boosts"]["firstColumn"]')" "True" "the column claim boosts the first column"
expect "$(json "$WORK/column.json" 'd["surprises"]["column"]["boosted"]')" "True" "the sign shows the boost"
counts=$("$SLICEMINT" prefs --data "$WORK/claims" | python3 -c 'import json,sys; p=json.load(sys.stdin); print(p.get("random_coin_ad_event"), p.get("column_ad_event"))')
expect "$counts" "1 1" "each claim is counted"
grep -q '"offer_claimed_event".*"column_ad_event": *"1"' "$WORK/claims/analytics.jsonl" || fail "the column claim is reported"

# The shop holds a due advertisement coin; back on the line it comes within 2 s.
sim "$WORK/shop" "$(cat <<SM
wait 0.5
click scene.toShop
wait 4
dump $WORK/inshop.json
click scene.toTop
wait 2.2
dump $WORK/back.json
SM
)" --remote-config "$remote" >/dev/null
expect "$(json "$WORK/inshop.json" 'd["grid"]["pipes"]')" "[]" "nothing is placed while the shop is shown"
expect "$(json "$WORK/back.json" '[p["type"] for p in d["grid"]["pipes"]]')" "['AdsCoin']" "it comes once the line is back"

# A coin bought after an advertisement pipe is not lost on a restart, and
# the advertisement pipe does not come back.
sim "$WORK/line" "$(cat <<SM
wait 1
click upgrade.AddCoin.buy
wait 1.5
click upgrade.AddCoin.buy
dump $WORK/before.json
SM
)" --remote-config "$remote" >/dev/null
expect "$(json "$WORK/before.json" '[p["type"] for p in d["grid"]["pipes"]]')" "['Normal', 'AdsCoin', 'Normal']" "two coins around the advertisement pipe"
sim "$WORK/line" $'wait 1\ndump '"$WORK/after.json" >/dev/null
expect "$(json "$WORK/after.json" 'd["grid"]["pipes"]')" "[{'level': 0, 'type': 'Normal'}, {'level': 0, 'type': 'Normal'}]" \
  "the restart brings back exactly the two coins"

# Offline earnings: left at the quit (08:00:01), back 5.5 h later: 100 an hour.
sim "$WORK/away" $'wait 1' --now 2026-12-20T08:00:00Z >/dev/null
sim "$WORK/away" "$(cat <<SM
wait 8
dump $WORK/offer.json
click popup.nothanks
wait 1
dump $WORK/paid.json
SM
)" --now 2026-12-20T13:30:02Z >/dev/null
expect "$(json "$WORK/offer.json" 'd["popup"]')" "OfflineIncome" "the pop-up after the first loaded advertisement"
expect "$(json "$WORK/offer.json" '[e["text"] for e in d["ui"] if e["name"] == "popup.nothanks" and e["visible"]]')" \
  "['GET ONLY550']" "5.5 h at 100 an hour"
expect "$(json "$WORK/paid.json" 'd["money"] - '"$(json "$WORK/offer.json" 'd["money"]')")" "550.0" "closing pays it"

# Less than three hours, or a clock set back: nothing, and no crash.
for now in 2026-12-20T16:20:00Z 2026-12-19T08:00:00Z; do
  sim "$WORK/away" $'wait 8\ndump '"$WORK/none.json" --now "$now" >/dev/null
  expect "$(json "$WORK/none.json" 'd["popup"]')" "None" "no offline pop-up at $now"
done
echo "surprises: ok"
