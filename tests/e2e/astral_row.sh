# The row of characters beyond U+FFFF and joined accents that test_astral.sh and
# test_skin_astral.sh draw, and what their screenshots must show. Sourced after lib.sh.
#
# As printf octal escapes, so that typed keys are plain ASCII: 😀 😃 🎉 𠮷 𠀋, U+1B170 (a Nushu
# character that none of the prefix's fonts has: the missing-glyph picture), a decomposed é (e and
# U+0301) and e. Columns 0, 3, 6, 9, 12 and 15 (two cells each), 18 (é) and 20; the cursor ends
# in column 21.
ASTRAL_ROW='\360\237\230\200 \360\237\230\203 \360\237\216\211 \360\240\256\267 \360\240\200\213 \360\233\205\260 e\314\201 e'
ASTRAL_CURSOR=21

# astral_wide_checks ROW: shot.py's checks that the six wide characters have ink in both cells.
astral_wide_checks() {
  local c
  for c in 0 3 6 9 12 15; do printf -- '--wide %s %s 1 ' "$1" "$c"; done
}

# astral_check SHOT ROW: the pictures on row ROW of SHOT (on the grid e2e_measure_grid found):
# each of the five characters the fonts have is a picture of its own, none the missing glyph's;
# é differs from e, has ink above e's, and leaves its neighbouring cells blank.
astral_check() {
  local shot=$1 r=$2 checks=() a b
  for a in 0 3 6 9 12; do
    for b in 0 3 6 9 12 15; do
      [ "$a" -lt "$b" ] && checks+=(--distinct "$r" "$a" "$b" 2)
    done
  done
  checks+=(--distinct "$r" 18 20 1 --above "$r" 18 20 --blank "$r" 17 --blank "$r" 19)
  python3 "$E2E_LIB_DIR/cells.py" "$shot" "$E2E_OX" "$E2E_OY" "$E2E_CW" "$E2E_CH" "${checks[@]}" >"$E2E_DIR/cells.out"
  local status=$?
  cat "$E2E_DIR/cells.out"
  return $status
}
