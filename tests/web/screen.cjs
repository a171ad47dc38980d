// SPDX-FileCopyrightText: 2026 Kurvio developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screenshot of the page shows: the program's windows, each a region that differs from the
// screen's dark background, with its bounds and whether it wears a title bar (the frame that Qt
// draws around a window of the browser's screen, blue while the window is active). Windows that
// overlap make one region; their title bars (windows.titleBars) still tell them apart.
'use strict';
const { decodePng } = require('./png.cjs');

const kStep = 2;  // the screen is read on a grid of this many pixels
const kSmallest = 100;  // the smallest window, in pixels each way

const isBackground = ([r, g, b]) => r === 51 && g === 51 && b === 51;
const isTitleBlue = ([r, g, b]) => b > 150 && b - r > 80;

function findWindows(png) {
  const picture = decodePng(png);
  const columns = Math.ceil(picture.width / kStep), rows = Math.ceil(picture.height / kStep);
  const seen = new Uint8Array(columns * rows);
  const windows = [];
  for (let row = 0; row < rows; ++row) {
    for (let column = 0; column < columns; ++column) {
      if (seen[row * columns + column] || isBackground(picture.pixel(column * kStep, row * kStep)))
        continue;
      let left = column, right = column, top = row, bottom = row;
      const queue = [[column, row]];
      seen[row * columns + column] = 1;
      while (queue.length > 0) {
        const [c, r] = queue.pop();
        left = Math.min(left, c); right = Math.max(right, c);
        top = Math.min(top, r); bottom = Math.max(bottom, r);
        for (const [dc, dr] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
          const nc = c + dc, nr = r + dr;
          if (nc < 0 || nr < 0 || nc >= columns || nr >= rows || seen[nr * columns + nc])
            continue;
          if (isBackground(picture.pixel(nc * kStep, nr * kStep)))
            continue;
          seen[nr * columns + nc] = 1;
          queue.push([nc, nr]);
        }
      }
      const box = { left: left * kStep, top: top * kStep, width: (right - left + 1) * kStep,
                    height: (bottom - top + 1) * kStep };
      if (box.width < kSmallest || box.height < kSmallest)
        continue;  // the page's own text while it loads, not a window
      // A title bar: a row near the window's top that is blue across most of its width.
      let titleBar = false;
      for (let y = box.top; y < Math.min(box.top + 24, box.top + box.height) && !titleBar; y += kStep) {
        let blue = 0;
        for (let x = box.left; x < box.left + box.width; x += kStep)
          blue += isTitleBlue(picture.pixel(x, y)) ? 1 : 0;
        titleBar = blue * kStep > box.width * 0.6;
      }
      windows.push({ ...box, titleBar });
    }
  }
  windows.titleBars = titleBars(picture);
  return windows;
}

// The title bars on the screen, each the top left and width of a row's stretch of title blue at
// least kSmallest wide (the icon and the title's letters break it by a few pixels only).
function titleBars(picture) {
  const kGap = 24;
  const bars = [];
  for (let y = 0; y < picture.height; ++y) {
    let x = 0;
    while (x < picture.width) {
      if (!isTitleBlue(picture.pixel(x, y))) {
        ++x;
        continue;
      }
      let end = x, last = x;
      while (end < picture.width && end - last <= kGap) {
        if (isTitleBlue(picture.pixel(end, y)))
          last = end;
        ++end;
      }
      const left = x, width = last + 1 - x;
      x = end;
      if (width < kSmallest)
        continue;
      const bar = bars.find((b) => Math.abs(b.left - left) <= 4 && y - b.bottom <= 2);
      if (bar)
        bar.bottom = y;
      else
        bars.push({ left, top: y, width, bottom: y });
    }
  }
  return bars;
}

module.exports = { findWindows };
