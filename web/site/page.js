// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers every part of the page uses.

export const $ = (id) => document.getElementById(id);

// One line of news for the user, read out by screen readers.
export function say(text) {
  $("vantoli-status").textContent = text;
}
