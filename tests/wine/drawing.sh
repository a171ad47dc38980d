# SPDX-FileCopyrightText: 2026 Kurvio developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The drawing that the Windows program and the Linux program both make, step for step, after
# tests/e2e/lib.sh: every display option on, then a parabola over a typed domain, a circle with
# its centre shown and a line at 200 %, through the real menus and dialogs.
#
#   y = 0.5x^2 - 5 for -4 < x < 3, dotted beyond
#   x^2 + y^2 = 16, its centre marked
#   y = -x + 3

DRAWING_TITLE_CIRCLE="円の描画"
DRAWING_TITLE_LINEAR="一次関数のグラフ"

# drawing_make: from the main window of a program just started, 新規グラフ, the options and the
# three graphs; the dialogs are closed again afterwards.
drawing_make() {
  e2e_menu alt+f n
  e2e_set_options "optSize(1)" cmdSize chkColor chkMemori chkNum chkMono chkDisp chkBairitu chkValuable \
    chkHasen

  e2e_open_quadratic
  e2e_set_text "$DLG" 1440 720 495 300 -4   # txtValuLow; both comparisons stay "<"
  e2e_set_text "$DLG" 3720 720 495 285 3    # txtValuHigh
  e2e_quadratic_draw 0.5 "" -5
  e2e_quadratic_close

  e2e_menu alt+a c
  e2e_wait_window "$DRAWING_TITLE_CIRCLE"
  DLG=$WIN
  e2e_set_text "$DLG" 840 120 1335 330 4    # Text1, the radius
  e2e_click_control "$DLG" 1800 1440 255 180 # chkCenter
  e2e_click_control "$DLG" 1320 1800 900 495 # cmdOK
  e2e_click_control "$DLG" 360 1800 900 495  # cmdEnd
  e2e_wait_gone "$DRAWING_TITLE_CIRCLE"

  e2e_menu alt+a m
  e2e_wait_window "$DRAWING_TITLE_LINEAR"
  DLG=$WIN
  e2e_set_text "$DLG" 2280 120 495 330 -1   # Text1, the slope
  e2e_set_text "$DLG" 3480 120 495 330 3    # Text2, the constant
  e2e_click_control "$DLG" 3840 1080 900 495 # cmdDraw
  e2e_click_control "$DLG" 2880 1080 900 495 # cmdEnd
  e2e_wait_gone "$DRAWING_TITLE_LINEAR"
}
