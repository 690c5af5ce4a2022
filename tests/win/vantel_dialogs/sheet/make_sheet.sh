#!/usr/bin/env bash
# Turns the dialog pictures that dialog_sheet_render wrote into PNG files and contact sheets:
#   make_sheet.sh DIR
# DIR/png/<id>.png for each dialog, DIR/sheet-<n>.png with six dialogs each at full size, and
# DIR/all.png with every dialog, reduced.
set -euo pipefail
dir=$1
font=DejaVu-Sans           # has the Azerbaijani letters of the captions
per_sheet=6
background='#c8c8c8'
mkdir -p "$dir/png" "$dir/labelled"
rm -f "$dir"/sheet-*.png "$dir/all.png"

pages=()
page=()
all=()
while IFS=$'\t' read -r id caption; do
  convert "$dir/$id.bmp" "$dir/png/$id.png"
  # The identifier and caption above each picture.
  convert "$dir/png/$id.png" -background "$background" -font "$font" -pointsize 13 \
    label:"$id  ${caption:-(başlıqsız)}" +swap -gravity West -append +set label \
    "$dir/labelled/$id.png"
  page+=("$dir/labelled/$id.png")
  all+=("$dir/labelled/$id.png")
  if ((${#page[@]} == per_sheet)); then
    pages+=("${page[*]}")
    page=()
  fi
done < "$dir/index.txt"
((${#page[@]})) && pages+=("${page[*]}")

n=0
for p in "${pages[@]}"; do
  n=$((n + 1))
  # shellcheck disable=SC2086  # the page's files, split on spaces (the paths have none)
  montage -font "$font" -background "$background" -geometry +10+10 -tile 2x $p "$dir/sheet-$n.png"
done
montage -font "$font" -background "$background" -geometry '320x320>+6+6' -tile 8x "${all[@]}" "$dir/all.png"
echo "contact sheets: $dir/sheet-1.png ... sheet-$n.png, $dir/all.png"
