// SPDX-License-Identifier: GPL-3.0-or-later
// Nepali or English: shown on the switch button, and after Ctrl+G for a
// moment beside the caret, as the Windows text service's hint does.

import { $ } from "./page.js";

const HINT_MILLISECONDS = 1200;

export class LanguageSwitch {
  constructor({ typing, hint }) {
    Object.assign(this, { typing, hint });
    this.button = $("vantoli-switch");
    this.timer = 0;
    this.button.addEventListener("click", () => {
      typing.switchLanguage();
      typing.textArea.focus();
    });
  }

  show(on) {
    const badge = on ? "अ" : "A";
    const label = on ? "नेपाली" : "English";
    this.button.setAttribute("aria-pressed", String(on));
    this.button.querySelector(".badge").textContent = badge;
    $("vantoli-switch-label").textContent = label;

    const hint = this.hint;
    hint.querySelector(".badge").textContent = badge;
    hint.querySelector(".label").textContent = label;
    hint.hidden = false;
    const anchor = this.typing.anchor();
    if (anchor) {
      hint.style.left = `${Math.max(0, anchor.left)}px`;
      hint.style.top = `${anchor.bottom + 4}px`;
    }
    clearTimeout(this.timer);
    this.timer = setTimeout(() => (hint.hidden = true), HINT_MILLISECONDS);
  }
}
